// Seeing the window events of this thread as they happen (a CBT hook), and refusing some: a window
// the system cannot create, the moment a window is destroyed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace win32test {

// While it lives, `filter` sees every CBT event of this thread (the hook's code, wParam and lParam)
// and answers true to refuse it. Several may live at once; the newest sees each event first.
class TCbtHook {
public:
    using TFilter = std::function<bool(int code, WPARAM wParam, LPARAM lParam)>;

    explicit TCbtHook(TFilter filter);
    ~TCbtHook();
    TCbtHook(const TCbtHook&) = delete;
    TCbtHook& operator=(const TCbtHook&) = delete;

    bool Hooked() const;

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam);
    TFilter filter_;
};

// Refuses the creation of every window of one class on this thread while it lives.
class TWindowRefused {
public:
    explicit TWindowRefused(std::wstring className);
    bool Hooked() const { return hook_.Hooked(); }

private:
    std::wstring className_;
    TCbtHook hook_;
};

} // namespace win32test
