#include "Driver.h"

namespace e2e {

namespace {

// A point of WINDOW's caption bar, where a click activates the window and does nothing else; the
// centre when it has none.
POINT CaptionPoint(HWND window) {
    const RECT rect = win32test::RectOf(window);
    const int x = (rect.left + rect.right) / 2;
    for (int y = rect.top; y < rect.bottom; ++y) {
        DWORD_PTR hit = HTNOWHERE;
        if (::SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG,
                                  AttemptMs, &hit) &&
            hit == HTCAPTION)
            return {x, y};
    }
    return win32test::CentreOf(window);
}

} // namespace

bool RetryUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    return win32test::WaitUntil([&] {
        action();
        return win32test::WaitUntil(condition, AttemptMs);
    });
}

bool HasForeground(HWND window) {
    if (::GetForegroundWindow() != window)
        return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) &&
           info.hwndActive == window;
}

bool BringToForeground(HWND window) {
    const auto there = [window] { return HasForeground(window); };
    if (there())
        return true;
    ::SetForegroundWindow(window);
    if (win32test::WaitUntil(there, AttemptMs))
        return true;
    return RetryUntil([window] { win32test::ClickAt(CaptionPoint(window)); }, there);
}

std::wstring Foreground() {
    return win32test::Describe(::GetForegroundWindow());
}

std::wstring PointerPlace() {
    POINT at{};
    ::GetCursorPos(&at);
    return L"(" + std::to_wstring(at.x) + L", " + std::to_wstring(at.y) + L") over " +
           win32test::Describe(::WindowFromPoint(at));
}

} // namespace e2e
