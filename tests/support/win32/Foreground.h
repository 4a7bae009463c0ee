// The foreground, asked for as Windows allows it: every step of the tests that needs a window in
// front, or the keyboard focus in it, comes here.
#pragma once

#include "support/win32/Wait.h"

#include <windows.h>

#include <functional>
#include <string>

namespace win32test {

// Whether WINDOW is the foreground window and its own thread has taken it as its active window, so
// that keys pressed now go to it.
bool HasForeground(HWND window);

// The ways BringToForeground asks for the foreground, in the order each try takes them.
enum class TForegroundRoute {
    // While handling the WM_HOTKEY of a hot key of this thread's own, pressed through SendInput:
    // this process then received the last input event, which SetForegroundWindow's page names.
    HotKey,
    // After a move of the pointer by one pixel and back through SendInput: Windows counts the
    // sender of input as its receiver, though its pages do not say so.
    Nudge,
};

// Brings WINDOW to the foreground within `boundMs`, by Windows' rules: each try asks on a hot key
// of this thread's own (HotKey.h), then after the nudge, then clicks the window's caption (how,
// and why: tests/README.md, "The foreground asked for by Windows' rules"). `pump`, when given, runs
// at every poll, for a caller whose own thread owns the window and must keep its messages moving.
// Answers an empty text once the window is in front; else what each route did and what held the
// foreground instead, for the failure message.
std::wstring BringToForeground(HWND window, DWORD boundMs = PatienceMs,
                               const std::function<void()>& pump = nullptr);

// While it lives, BringToForeground asks `standIn` instead of SetForegroundWindow, told which
// route asks: a test's model of a Windows that refuses (Wine never does).
class TForegroundStandIn {
public:
    using TAsk = std::function<bool(HWND, TForegroundRoute)>;

    explicit TForegroundStandIn(TAsk standIn);
    ~TForegroundStandIn();
    TForegroundStandIn(const TForegroundStandIn&) = delete;
    TForegroundStandIn& operator=(const TForegroundStandIn&) = delete;

private:
    TAsk standIn_;
    const TAsk* previous_;
};

} // namespace win32test
