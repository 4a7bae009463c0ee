#pragma once

// Drives a Windows program from outside, as a person would: the shared helpers start it, find its
// windows, read them, click and type; these add what a person does when a step does not take.
// Everything that waits polls with a bound.

#include "support/win32/Input.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <functional>

namespace e2e {

// Does ACTION until CONDITION holds soon after it, within the bound; false if it never does. Wine
// on a busy machine now and then loses a click or a key, and a person would simply try again:
// only for actions that do no harm when repeated after they took effect.
bool RetryUntil(const std::function<void()>& action, const std::function<bool()>& condition);
// Brings the window to the foreground, as a person clicking on it would; false if it does not get
// there within the bound.
bool BringToForeground(HWND window);

} // namespace e2e
