#include "Driver.h"

namespace e2e {

bool RetryUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    return win32test::WaitUntil([&] {
        action();
        return win32test::WaitUntil(condition, AttemptMs);
    });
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
