// What the system's keyboard input carried while a test pressed keys: a low-level keyboard hook in
// a thread of its own sees every key press and release as the system takes it, the test's own and
// any other (a release that a window manager or Wine's display driver makes up), before the key
// goes to the foreground window's thread.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>

namespace win32test {

class TKeyWatch {
public:
    // Watching has begun once this returns; Watching() says whether the hook could be set.
    TKeyWatch();
    ~TKeyWatch();
    TKeyWatch(const TKeyWatch&) = delete;
    TKeyWatch& operator=(const TKeyWatch&) = delete;

    bool Watching() const { return hooked_; }
    // The keys seen so far, oldest first: "Alt down, F4 down, F4 up, Alt up", each not sent by a
    // program through SendInput marked "(not injected)".
    std::wstring Seen() const;

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam);
    void Run(HANDLE ready);

    mutable std::mutex mutex_;
    std::wstring seen_;
    DWORD threadId_ = 0;
    bool hooked_ = false;
    std::thread thread_;
};

} // namespace win32test
