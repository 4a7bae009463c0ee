#pragma once

// Drives a Windows program from outside, as a person would: the shared helpers start it, find its
// windows, read them, click and type; these add what a person does when a step does not take.
// Everything that waits polls with a bound.

#include "support/win32/Input.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <functional>
#include <string>

namespace e2e {

// How long one try of a step may take to show its effect before it is tried again.
inline constexpr DWORD AttemptMs = 3000;

// Does ACTION until CONDITION holds soon after it, within the bound; false if it never does. Wine
// on a busy machine now and then loses a click or a key, and a person would simply try again:
// only for actions that do no harm when repeated after they took effect.
bool RetryUntil(const std::function<void()>& action, const std::function<bool()>& condition);

// Whether WINDOW is the foreground window and its own thread has taken it as its active window, so
// that keys pressed now go to it.
bool HasForeground(HWND window);
// Brings the window to the foreground: through SetForegroundWindow, which the system allows this
// process while it is the foreground process, was started by it, or the foreground lock has timed
// out; else as a person does, by a click on its caption, which the system answers by activating
// the window. False if it does not get there within the bound.
bool BringToForeground(HWND window);
// The window that holds the foreground now, named for a failure message.
std::wstring Foreground();
// Where the mouse pointer is and the window under it, named for a failure message.
std::wstring PointerPlace();

} // namespace e2e
