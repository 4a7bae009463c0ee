#include "ErrorReport.h"

#include "Handles.h"
#include "Text.h"
#include "ThreadWindows.h"
#include "rtl/Exceptions.h"
#include "rtl/ReportText.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace forms {

namespace {

using THook = TOwnedHandle<HHOOK, &::UnhookWindowsHookEx>;

// Disables the thread's visible, enabled top-level windows for its lifetime, then enables again
// those of them that still exist. They are enabled while the report's box is being destroyed, not
// after: a box whose owner is still disabled when it goes hands the activation to another
// program's window, and the program would drop behind it. Reports nest: the newest sees a box
// made first.
class TWindowsDisabled {
public:
    explicit TWindowsDisabled(HWND boxOwner)
        : boxOwner_(boxOwner), outer_(innermost_), windows_(EnabledThreadWindows()) {
        for (HWND window : windows_)
            ::EnableWindow(window, FALSE);
        // One hook serves the nested reports.
        if (outer_ == nullptr)
            hook_.Reset(::SetWindowsHookExW(WH_CBT, &Watch, nullptr, ::GetCurrentThreadId()));
        innermost_ = this;
    }
    ~TWindowsDisabled() {
        innermost_ = outer_;
        Enable();
    }
    TWindowsDisabled(const TWindowsDisabled&) = delete;
    TWindowsDisabled& operator=(const TWindowsDisabled&) = delete;

private:
    static bool IsBox(HWND window) {
        wchar_t name[8] = {};
        return ::GetClassNameW(window, name, 8) > 0 && std::wcscmp(name, L"#32770") == 0;
    }
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            TWindowsDisabled* newest = innermost_;
            if (newest != nullptr && newest->box_ == nullptr &&
                create.hwndParent == newest->boxOwner_ && IsBox(window))
                newest->box_ = window;
        } else if (code == HCBT_DESTROYWND) {
            for (TWindowsDisabled* report = innermost_; report != nullptr; report = report->outer_)
                if (report->box_ == window)
                    report->Enable();
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    // Once.
    void Enable() {
        for (HWND window : windows_)
            if (::IsWindow(window))
                ::EnableWindow(window, TRUE);
        windows_.clear();
    }

    static inline TWindowsDisabled* innermost_ = nullptr;
    HWND boxOwner_;
    TWindowsDisabled* outer_;
    HWND box_ = nullptr;
    std::vector<HWND> windows_;
    THook hook_;
};

// While the report is up, the application window stands at the centre of the monitor where the
// user is working, so the box opens there.
class TMovedToActiveMonitor {
public:
    TMovedToActiveMonitor(HWND application, HWND active) : application_(application) {
        const HMONITOR target = ::MonitorFromWindow(active, MONITOR_DEFAULTTONEAREST);
        if (active == nullptr ||
            target == ::MonitorFromWindow(application, MONITOR_DEFAULTTONEAREST))
            return;
        MONITORINFO info{};
        info.cbSize = sizeof info;
        ::GetMonitorInfoW(target, &info);
        ::GetWindowRect(application, &home_);
        moved_ = true;
        Place((info.rcMonitor.left + info.rcMonitor.right) / 2,
              (info.rcMonitor.top + info.rcMonitor.bottom) / 2);
    }
    ~TMovedToActiveMonitor() {
        if (moved_)
            Place(home_.left, home_.top);
    }
    TMovedToActiveMonitor(const TMovedToActiveMonitor&) = delete;
    TMovedToActiveMonitor& operator=(const TMovedToActiveMonitor&) = delete;

private:
    void Place(int left, int top) {
        ::SetWindowPos(application_, nullptr, left, top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND application_;
    RECT home_{};
    bool moved_ = false;
};

// The report that needs nothing the failed one needed: no memory, no list of windows, no move.
// The message and the caption are converted into fixed buffers, cut short if they must be.
void ShowPlainReport(HWND owner, const std::string& caption, const char* message) {
    wchar_t text[1024];
    wchar_t title[128];
    WideInto(message, text);
    WideInto(caption.c_str(), title);
    ::MessageBoxW(owner, text, title, MB_OK | MB_ICONERROR);
}

void Report(HWND owner, const std::string& caption, const char* message) {
    try {
        ShowErrorReport(owner, caption, message);
    } catch (...) {
        ShowPlainReport(owner, caption, message);
    }
}

} // namespace

void ShowErrorReport(HWND owner, const std::string& caption, const std::string& message) {
    const HWND active = ::GetActiveWindow();
    const HWND focus = ::GetFocus();
    {
        TMovedToActiveMonitor placed(owner, active);
        TWindowsDisabled disabled(owner);
        ::MessageBoxW(owner, Wide(rtl::ReportText(message)).c_str(), Wide(caption).c_str(),
                      MB_OK | MB_ICONERROR);
    }
    if (active != nullptr && ::IsWindow(active))
        ::SetActiveWindow(active);
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
}

void ReportCurrentException(HWND owner, const std::string& caption) {
    ::ReleaseCapture();
    try {
        throw;
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& e) {
        Report(owner, caption, e.what());
    } catch (...) {
        // Nothing the program raises is of another kind; there is no message to show.
    }
}

} // namespace forms
