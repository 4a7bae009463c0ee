#include "Hints.h"
#include "Gdi.h"

#include "Application.h"
#include "Control.h"
#include "Text.h"

#include <algorithm>
#include <cwchar>

namespace forms {

namespace {

enum : UINT_PTR { RestTimer = 1, ShowTimer = 2, PollTimer = 3 };
constexpr UINT PollInterval = 100;
constexpr int Margin = 2;

// The system's status font at its size, in the program's Japanese face: every hint is Japanese,
// and a Western status font shows no Japanese glyphs where the system links none to it.
HFONT CreateHintFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW log = metrics.lfStatusFont;
    log.lfCharSet = SHIFTJIS_CHARSET;
    std::wcsncpy(log.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&log);
}

// The control whose hint applies under the mouse, when hints may show now.
TControl* HintTarget(HWND window) {
    // Over a disabled control the mouse belongs to its parent.
    while (window != nullptr && !::IsWindowEnabled(window) &&
           (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        window = ::GetParent(window);
    TControl* control = TControl::FromHandle(window);
    if (control == nullptr || !Application().ShowHint || !control->ShowHint() ||
        control->EffectiveHint().empty())
        return nullptr;
    // Only while one of the program's windows is the active window.
    if (::GetActiveWindow() == nullptr)
        return nullptr;
    return control;
}

} // namespace

THints::THints() : font_(CreateHintFont()) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    wc.lpszClassName = L"THintWindow";
    ::RegisterClassExW(&wc);
    window_ = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                                wc.lpszClassName, L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr,
                                nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

THints::~THints() {
    ::DestroyWindow(window_);
}

void THints::Observe(const MSG& message) {
    switch (message.message) {
    case WM_MOUSEMOVE: {
        POINT cursor;
        ::GetCursorPos(&cursor);
        if (cursor.x == lastCursor_.x && cursor.y == lastCursor_.y)
            return;
        lastCursor_ = cursor;
        Hover(HintTarget(message.hwnd));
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
    ::SetTimer(window_, PollTimer, PollInterval, nullptr);
    if (switching) {
        Show();
    } else if (!Showing()) {
        // Coming to rest: every move starts the wait again.
        ::SetTimer(window_, RestTimer, RestDelay, nullptr);
    }
}

void THints::Cancel() {
    ::KillTimer(window_, RestTimer);
    Hide();
}

void THints::Show() {
    ::KillTimer(window_, RestTimer);
    text_ = Wide(hovered_->EffectiveHint());
    RECT extent{0, 0, 0, 0};
    {
        const TWindowDC dc(window_);
        const TFontSelected font(dc.Get(), font_.Get());
        ::DrawTextW(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &extent,
                    DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    }
    const int width = extent.right + 2 * (Margin + 1) + 2;
    const int height = extent.bottom + 2 * (Margin + 1);
    POINT at;
    ::GetCursorPos(&at);
    at.y += ::GetSystemMetrics(SM_CYCURSOR) * 3 / 4;
    // Kept on the screen.
    at.x = std::max(0L, std::min<LONG>(at.x, ::GetSystemMetrics(SM_CXSCREEN) - width));
    at.y = std::max(0L, std::min<LONG>(at.y, ::GetSystemMetrics(SM_CYSCREEN) - height));
    ::SetWindowPos(window_, HWND_TOPMOST, at.x, at.y, width, height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(window_, nullptr, TRUE);
    ::SetTimer(window_, ShowTimer, ShowTime, nullptr);
}

void THints::Hide() {
    ::KillTimer(window_, ShowTimer);
    if (Showing())
        ::ShowWindow(window_, SW_HIDE);
}

void THints::Poll() {
    // The mouse has left the control, or the program is no longer active.
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (hovered_ == nullptr || HintTarget(::WindowFromPoint(cursor)) != hovered_) {
        ::KillTimer(window_, PollTimer);
        hovered_ = nullptr;
        Cancel();
    }
}

void THints::Paint() {
    const TPaintDC dc(window_);
    RECT area;
    ::GetClientRect(window_, &area);
    ::InflateRect(&area, -Margin, -Margin);
    const TFontSelected font(dc.Get(), font_.Get());
    ::SetBkMode(dc.Get(), TRANSPARENT);
    ::SetTextColor(dc.Get(), ::GetSysColor(COLOR_INFOTEXT));
    ::DrawTextW(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &area,
                DT_NOPREFIX | DT_SINGLELINE);
}

LRESULT CALLBACK THints::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* hints = reinterpret_cast<THints*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (hints != nullptr) {
        switch (message) {
        case WM_TIMER:
            if (wParam == RestTimer && hints->hovered_ != nullptr)
                hints->Show();
            else if (wParam == ShowTimer)
                hints->Hide();
            else if (wParam == PollTimer)
                hints->Poll();
            return 0;
        case WM_PAINT:
            hints->Paint();
            return 0;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        default:
            break;
        }
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace forms
