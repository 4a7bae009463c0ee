#include "support/win32/KeyWatch.h"

#include "support/win32/Process.h"

namespace win32test {

namespace {

// The one watch of the process: a low-level hook procedure has no pointer of its own.
TKeyWatch* current = nullptr;

std::wstring KeyName(DWORD virtualKey) {
    switch (virtualKey) {
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
        return L"Alt";
    case VK_F4:
        return L"F4";
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
        return L"Shift";
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        return L"Ctrl";
    case VK_PACKET:
        return L"character";
    default:
        return L"key " + std::to_wstring(virtualKey);
    }
}

} // namespace

TKeyWatch::TKeyWatch() {
    current = this;
    const THandle ready(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thread_ = std::thread([this, event = ready.get()] { Run(event); });
    ::WaitForSingleObject(ready.get(), PatienceMs);
}

TKeyWatch::~TKeyWatch() {
    ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    current = nullptr;
}

std::wstring TKeyWatch::Seen() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return seen_.empty() ? L"no key" : seen_;
}

void TKeyWatch::Run(HANDLE ready) {
    // The hook's calls come to this thread's message loop.
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    threadId_ = ::GetCurrentThreadId();
    const HHOOK hook = ::SetWindowsHookExW(WH_KEYBOARD_LL, &Proc, ::GetModuleHandleW(nullptr), 0);
    hooked_ = hook != nullptr;
    ::SetEvent(ready);
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    if (hook != nullptr)
        ::UnhookWindowsHookEx(hook);
}

LRESULT CALLBACK TKeyWatch::Proc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && current != nullptr) {
        const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const bool up = (key.flags & LLKHF_UP) != 0;
        const bool injected = (key.flags & LLKHF_INJECTED) != 0;
        const std::lock_guard<std::mutex> lock(current->mutex_);
        if (!current->seen_.empty())
            current->seen_ += L", ";
        current->seen_ +=
            KeyName(key.vkCode) + (up ? L" up" : L" down") + (injected ? L"" : L" (not injected)");
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace win32test
