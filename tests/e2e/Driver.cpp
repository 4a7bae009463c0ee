#include "Driver.h"

namespace e2e {

bool RetryUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    const DWORD attemptMs = 3000;
    return win32test::WaitUntil([&] {
        action();
        return win32test::WaitUntil(condition, attemptMs);
    });
}

bool BringToForeground(HWND window) {
    SetForegroundWindow(window);
    return win32test::WaitUntil([window] { return GetForegroundWindow() == window; });
}

} // namespace e2e
