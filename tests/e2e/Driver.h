#pragma once

// Drives a Windows program from outside, as a person would: the shared helpers start it, find its
// windows, bring them to the foreground, read them, click and type; these add what a person does
// when a step does not take. Everything that waits polls with a bound.

#include "support/win32/Foreground.h"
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

// The window that holds the foreground now, named for a failure message.
std::wstring Foreground();
// Where the mouse pointer is and the window under it, named for a failure message.
std::wstring PointerPlace();

} // namespace e2e
