#include "ProbeWindows.h"

#include <string>
#include <vector>

namespace probe {

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// The window's descendants of that class, in creation order.
std::vector<HWND> Descendants(HWND window, const wchar_t* className) {
    struct TQuery {
        const wchar_t* ClassName;
        std::vector<HWND> Found;
    } query{className, {}};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) -> BOOL {
            auto& q = *reinterpret_cast<TQuery*>(parameter);
            if (ClassOf(child) == q.ClassName)
                q.Found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&query));
    return query.Found;
}

void SetText(HWND window, int value) {
    const wchar_t text[3] = {static_cast<wchar_t>(L'0' + value / 10),
                             static_cast<wchar_t>(L'0' + value % 10), L'\0'};
    ::SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 1000,
                          nullptr);
}

} // namespace

std::wstring Caption(HWND window) {
    wchar_t text[128] = {};
    ::SendMessageTimeoutW(window, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 1000,
                          nullptr);
    return text;
}

bool WaitUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs) {
    const ULONGLONG deadline = ::GetTickCount64() + boundMs;
    while (!done()) {
        if (::GetTickCount64() > deadline)
            return false;
        ::Sleep(pollMs);
    }
    return true;
}

HWND VisibleWindow(DWORD processId, const wchar_t* className) {
    struct TQuery {
        DWORD ProcessId;
        const wchar_t* ClassName;
        HWND Found;
    } query{processId, className, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& q = *reinterpret_cast<TQuery*>(parameter);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner != q.ProcessId || !::IsWindowVisible(window) ||
                ClassOf(window) != q.ClassName)
                return TRUE;
            q.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&query));
    return query.Found;
}

bool Arm(HWND window, int hour, int minute, DWORD boundMs) {
    const auto pickers = Descendants(window, L"ComboBox");
    HWND arm = nullptr;
    for (HWND button : Descendants(window, L"Button"))
        if (Caption(button) == L"時刻セット")
            arm = button;
    if (pickers.size() != 2 || arm == nullptr)
        return false;
    SetText(pickers[0], hour);
    SetText(pickers[1], minute);
    // Posted, not sent: an error box would hold a sent click until someone closed it.
    ::PostMessageW(arm, BM_CLICK, 0, 0);
    return WaitUntil(
        [&] { return !::IsWindowEnabled(arm) && Caption(window).rfind(L"-Quorvandel-", 0) == 0; },
        boundMs);
}

} // namespace probe
