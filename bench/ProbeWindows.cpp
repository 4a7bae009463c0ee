#include "ProbeWindows.h"

#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

namespace probe {

namespace {

void SetText(HWND window, int value) {
    const wchar_t text[3] = {static_cast<wchar_t>(L'0' + value / 10),
                             static_cast<wchar_t>(L'0' + value % 10), L'\0'};
    ::SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 1000,
                          nullptr);
}

} // namespace

HWND VisibleWindow(DWORD processId, const wchar_t* className) {
    // Found by class, which the system matches itself: a poll is a few requests to Wine's server
    // rather than two for every window on the desktop, a thousand times a second, so the probe
    // leaves that server, which the measured program needs at every step, to the program.
    for (HWND window = ::FindWindowExW(nullptr, nullptr, className, nullptr); window != nullptr;
         window = ::FindWindowExW(nullptr, window, className, nullptr)) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == processId)
            return ::IsWindowVisible(window) ? window : nullptr;
    }
    return nullptr;
}

bool Arm(HWND window, int hour, int minute, DWORD boundMs) {
    const auto pickers = win32test::Descendants(window, L"ComboBox");
    const HWND arm = win32test::FindChild(window, L"Button", L"時刻セット");
    if (pickers.size() != 2 || arm == nullptr)
        return false;
    SetText(pickers[0], hour);
    SetText(pickers[1], minute);
    // Posted, not sent: an error box would hold a sent click until someone closed it.
    ::PostMessageW(arm, BM_CLICK, 0, 0);
    return win32test::WaitUntil(
        [&] {
            return !::IsWindowEnabled(arm) &&
                   win32test::WindowText(window).rfind(L"-Quorvandel-", 0) == 0;
        },
        boundMs);
}

} // namespace probe
