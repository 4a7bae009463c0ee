// The hint display: a tooltip-coloured window that shows a control's hint 500 ms after the mouse
// comes to rest over it, switches at once to the next control while one is showing, and hides
// after 2500 ms or at any key, click or wheel.
#pragma once

#include "Font.h"

#include <windows.h>

#include <string>

namespace forms {

class TControl;

class THints {
public:
    static constexpr UINT RestDelay = 500;
    static constexpr UINT ShowTime = 2500;

    THints();
    ~THints();
    THints(const THints&) = delete;
    THints& operator=(const THints&) = delete;

    // Sees every message the loop takes, before it is dispatched.
    void Observe(const MSG& message);
    void Cancel();

    bool Showing() const { return ::IsWindowVisible(window_) != FALSE; }
    HWND Window() const { return window_; }
    const std::wstring& Text() const { return text_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Hover(TControl* control);
    void Show();
    void Hide();
    void Poll();
    void Paint();

    TGdiFont font_;
    HWND window_ = nullptr;
    TControl* hovered_ = nullptr;
    POINT lastCursor_{-1, -1};
    std::wstring text_;
};

} // namespace forms
