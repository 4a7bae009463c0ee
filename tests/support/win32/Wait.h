// Waiting for something to happen, with a bound: every wait of the tests and the probe polls.
#pragma once

#include <windows.h>

#include <functional>

namespace win32test {

// How long a step of a program driven from outside may take before it counts as failed, in
// milliseconds: generous, since Wine on a busy build machine is slow to start a program. (No
// <chrono>: its micro sign has no CP932 form, and CP932 is the narrow character set of every
// target of the project.)
inline constexpr DWORD PatienceMs = 60000;

// Polls `done` every `pollMs` until it holds; false when it still does not after `boundMs`. A
// caller that must keep its own messages moving pumps them inside `done`.
bool WaitUntil(const std::function<bool()>& done, DWORD boundMs = PatienceMs, DWORD pollMs = 10);

} // namespace win32test
