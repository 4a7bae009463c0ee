#include "support/win32/HotKey.h"

#include "support/win32/Input.h"
#include "support/win32/Wait.h"

namespace win32test {

namespace {

// An application's hot keys take ids 0x0000 to 0xBFFF (RegisterHotKey's page).
constexpr int HotKeyId = 0x5176;

} // namespace

THotKey::THotKey() {
    for (UINT key = VK_F24; key >= VK_F13; --key) {
        if (::RegisterHotKey(nullptr, HotKeyId, MOD_CONTROL, key)) {
            key_ = key;
            return;
        }
        const DWORD error = ::GetLastError();
        problem_ = L"no hot key could be registered, error " + std::to_wstring(error);
        if (error != ERROR_HOTKEY_ALREADY_REGISTERED)
            return;
    }
}

THotKey::~THotKey() {
    if (key_)
        ::UnregisterHotKey(nullptr, HotKeyId);
}

bool THotKey::Press() const {
    return key_ && PressChord({VK_CONTROL, static_cast<WORD>(*key_)});
}

bool THotKey::Arrived(DWORD boundMs) const {
    // A window handle of -1 makes PeekMessage look only at the messages of no window, as a hot key
    // registered with none is posted.
    const HWND threadMessages = reinterpret_cast<HWND>(-1);
    return key_ &&
           WaitUntil(
               [&] {
                   MSG message;
                   while (::PeekMessageW(&message, threadMessages, WM_HOTKEY, WM_HOTKEY, PM_REMOVE))
                       if (message.wParam == HotKeyId)
                           return true;
                   return false;
               },
               boundMs, 1);
}

} // namespace win32test
