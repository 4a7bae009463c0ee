// The hint display: a tooltip-coloured window that shows a control's hint 500 ms after the mouse
// comes to rest over it, switches at once to the next control while one is showing, and hides
// after 2500 ms or at any key, click or wheel.
#pragma once

#include "Handles.h"
#include "Timer.h"
#include "Window.h"

#include <windows.h>

#include <string>

namespace forms {

class TControl;

class THints : public TWindow {
public:
    static constexpr unsigned RestDelay = 500;
    static constexpr unsigned ShowTime = 2500;

    THints();

    // Sees every message the loop takes, before it is dispatched.
    void Observe(const MSG& message);
    void Cancel();

    bool Showing() const { return ::IsWindowVisible(Handle()) != FALSE; }
    const std::wstring& Text() const { return text_; }
    // The font of the hint last shown.
    HFONT Font() const { return font_.Get(); }

    // The application's hint display (on by default); each control has its own besides.
    bool Active = true;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TControl* Target(HWND window) const;
    void Hover(TControl* control);
    void Show();
    // The rest is over (show the hint), or the hint's time is.
    void Waited(TObject*);
    void Poll(TObject*);
    void Paint();

    // The hint's font, made for the resolution of the monitor it last showed on.
    TGdiFont font_;
    int fontDpi_ = 0;
    TControl* hovered_ = nullptr;
    POINT lastCursor_{-1, -1};
    std::wstring text_;
    // Waits for the mouse to rest, then for the shown hint's time to pass.
    TTimer wait_;
    // Watches for the mouse leaving the control.
    TTimer poll_;
};

} // namespace forms
