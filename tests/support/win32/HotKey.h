// A hot key of this thread's own, pressed through the system's queue: the input event that
// Windows lets a process answer with SetForegroundWindow, as the process that received it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32test {

class THotKey {
public:
    // Registers Ctrl with a function key that no keyboard has (F24, else F23 down to F13 while
    // another program holds it: ERROR_HOTKEY_ALREADY_REGISTERED) for this thread, which gets its
    // WM_HOTKEY; unregistered with its owner. No Alt, Shift or Windows key: the system keeps the
    // hot key's own key from the foreground window, which then sees each modifier pressed and
    // released bare; a bare Alt opens its menu, Shift with Ctrl or Alt may switch the keyboard
    // layout, a bare Windows key opens Start.
    THotKey();
    ~THotKey();
    THotKey(const THotKey&) = delete;
    THotKey& operator=(const THotKey&) = delete;

    // Whether a key is registered; when not, `Problem` says why.
    bool Registered() const { return key_.has_value(); }
    const std::wstring& Problem() const { return problem_; }

    // Presses the hot key through SendInput; whether the system took the whole chord.
    bool Press() const;
    // Waits up to `boundMs` for this key's WM_HOTKEY among this thread's messages (only those of no
    // window, so that nothing else of the thread's is taken) and takes it off the queue.
    bool Arrived(DWORD boundMs) const;

private:
    std::optional<UINT> key_;
    std::wstring problem_;
};

} // namespace win32test
