// Watches for the error report's box from inside its own message loop, so a test can look at it
// while it is up and then close it.
#pragma once

#include "forms/Window.h"
#include "support/FormFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct TBox {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
    HWND owner = nullptr;
    int buttons = 0;
    bool icon = false;
};

inline std::vector<HWND> OpenBoxes() {
    std::vector<HWND> boxes;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            if (win32test::ClassOf(window) == L"#32770" && ::IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

inline TBox Describe(HWND window) {
    TBox box;
    box.window = window;
    box.caption = win32test::WindowText(window);
    box.owner = ::GetWindow(window, GW_OWNER);
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring name = win32test::ClassOf(child);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (name == L"Button")
            ++box.buttons;
        else if ((style & SS_TYPEMASK) == SS_ICON)
            box.icon = true;
        else if (name == L"Static" && box.text.empty())
            box.text = win32test::WindowText(child);
    }
    return box;
}

// Runs `whileOpen` inside the report's own message loop once a new box is up, then closes it.
class TReportWatcher {
public:
    explicit TReportWatcher(std::function<void(const TBox&)> whileOpen)
        : whileOpen_(std::move(whileOpen)), before_(OpenBoxes()) {
        current_ = this;
        timer_ = ::SetTimer(nullptr, 0, 20, &Tick);
    }
    ~TReportWatcher() {
        ::KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    bool Seen() const { return seen_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TReportWatcher* self = current_;
        if (self == nullptr || self->seen_)
            return;
        for (HWND box : OpenBoxes()) {
            if (std::find(self->before_.begin(), self->before_.end(), box) != self->before_.end())
                continue;
            self->seen_ = true;
            ::KillTimer(nullptr, self->timer_);
            self->whileOpen_(Describe(box));
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
    }
    static inline TReportWatcher* current_ = nullptr;
    std::function<void(const TBox&)> whileOpen_;
    std::vector<HWND> before_;
    UINT_PTR timer_ = 0;
    bool seen_ = false;
};

// Raises `error` inside the library's error barrier, as a handler does.
template <class TError> void Raise(const TError& error) {
    forms::Guarded([&error] { throw error; });
}
