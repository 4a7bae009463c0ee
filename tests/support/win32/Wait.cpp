#include "support/win32/Wait.h"

namespace win32test {

bool WaitUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs) {
    const ULONGLONG deadline = ::GetTickCount64() + boundMs;
    while (!done()) {
        if (::GetTickCount64() > deadline)
            return false;
        ::Sleep(pollMs);
    }
    return true;
}

} // namespace win32test
