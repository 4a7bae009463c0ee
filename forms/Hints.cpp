#include "Hints.h"

#include "Control.h"
#include "Dpi.h"
#include "HintPlacement.h"
#include "Text.h"

#include <cwchar>

namespace forms {

namespace {

constexpr unsigned PollInterval = 100;
// Between the text and the window's border line (WS_BORDER, one pixel) on every side, and past
// the text's end for a last glyph that overhangs its advance.
constexpr int Margin = 2;
constexpr int BorderLine = 1;
constexpr int Overhang = 2;
// The hint stands this share of the cursor's height below the pointer.
constexpr int BelowCursorNumerator = 3;
constexpr int BelowCursorDenominator = 4;

// The system's status font at its size for a monitor of `dpi`, in the program's Japanese face:
// every hint is Japanese, and a Western status font shows no Japanese glyphs where the system
// links none to it.
TGdiFont CreateHintFont(int dpi) {
    LOGFONTW log = StatusFont(dpi);
    log.lfCharSet = SHIFTJIS_CHARSET;
    std::wcsncpy(log.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE - 1);
    return TGdiFont(::CreateFontIndirectW(&log));
}

} // namespace

THints::THints() {
    const wchar_t* className = RegisterWindowClass(
        {L"THintWindow", CS_SAVEBITS, reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1)});
    CreateWindowHandle({.ClassName = className,
                        .Style = WS_POPUP | WS_BORDER,
                        .ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE});
    wait_.OnTimer = {this, &THints::Waited};
    poll_.OnTimer = {this, &THints::Poll};
}

// The control whose hint applies under the mouse, when hints may show now.
TControl* THints::Target(HWND window) const {
    // Over a disabled control the mouse belongs to its parent.
    while (window != nullptr && !::IsWindowEnabled(window) &&
           (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        window = ::GetParent(window);
    TControl* control = TControl::FromHandle(window);
    if (control == nullptr || !Active || !control->ShowHint() || control->EffectiveHint().empty())
        return nullptr;
    // Only while one of the program's windows is the active window.
    if (::GetActiveWindow() == nullptr)
        return nullptr;
    return control;
}

void THints::Observe(const MSG& message) {
    switch (message.message) {
    case WM_MOUSEMOVE: {
        POINT cursor;
        ::GetCursorPos(&cursor);
        if (cursor.x == lastCursor_.x && cursor.y == lastCursor_.y)
            return;
        lastCursor_ = cursor;
        Hover(Target(message.hwnd));
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_MOUSEWHEEL:
        Cancel();
        break;
    default:
        break;
    }
}

void THints::Hover(TControl* control) {
    if (control == nullptr) {
        hovered_ = nullptr;
        Cancel();
        return;
    }
    const bool switching = Showing() && control != hovered_;
    hovered_ = control;
    poll_.SetInterval(PollInterval);
    if (switching) {
        Show();
    } else if (!Showing()) {
        // Coming to rest: every move starts the wait again.
        wait_.Start(RestDelay);
    }
}

void THints::Cancel() {
    wait_.Stop();
    if (Showing())
        ::ShowWindow(Handle(), SW_HIDE);
}

void THints::Show() {
    POINT cursor;
    ::GetCursorPos(&cursor);
    // Drawn for the monitor the mouse is on, and kept inside its work area.
    const HMONITOR monitor = ::MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
    const int dpi = MonitorDpi(monitor);
    if (dpi != fontDpi_) {
        font_ = CreateHintFont(dpi);
        fontDpi_ = dpi;
    }
    text_ = Wide(hovered_->EffectiveHint());
    RECT extent{0, 0, 0, 0};
    {
        const TWindowDC dc(Handle());
        const TFontSelected font(dc.Get(), font_.Get());
        ::DrawTextW(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &extent,
                    DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    }
    const int width = extent.right + 2 * (Margin + BorderLine) + Overhang;
    const int height = extent.bottom + 2 * (Margin + BorderLine);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ::GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    // The cursor's height is the system's, at the system's resolution.
    const int below = ::MulDiv(::GetSystemMetrics(SM_CYCURSOR), dpi, SystemDpi()) *
                      BelowCursorNumerator / BelowCursorDenominator;
    const THintPoint at = PlaceHint({cursor.x, cursor.y}, below, width, height,
                                    {work.left, work.top, work.right, work.bottom});
    ::SetWindowPos(Handle(), HWND_TOPMOST, at.X, at.Y, width, height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    wait_.Start(ShowTime);
}

void THints::Waited(TObject*) {
    if (!Showing() && hovered_ != nullptr)
        Show();
    else
        Cancel();
}

void THints::Poll(TObject*) {
    // The mouse has left the control, or the program is no longer active.
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (hovered_ == nullptr || Target(::WindowFromPoint(cursor)) != hovered_) {
        poll_.Stop();
        hovered_ = nullptr;
        Cancel();
    }
}

void THints::Paint() {
    const TPaintDC dc(Handle());
    RECT area;
    ::GetClientRect(Handle(), &area);
    ::InflateRect(&area, -Margin, -Margin);
    const TFontSelected font(dc.Get(), font_.Get());
    ::SetBkMode(dc.Get(), TRANSPARENT);
    ::SetTextColor(dc.Get(), ::GetSysColor(COLOR_INFOTEXT));
    ::DrawTextW(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &area,
                DT_NOPREFIX | DT_SINGLELINE);
}

LRESULT THints::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    default:
        return Default(message, wParam, lParam);
    }
}

} // namespace forms
