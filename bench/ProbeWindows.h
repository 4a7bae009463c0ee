// The measured program's windows as the probe sees them from outside: the main window once it is
// visible, and arming it through its pickers and arm button as a person would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace probe {

// Polls `done` every `pollMs` until it holds; false when it still does not after `boundMs`.
bool WaitUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs = 10);

// The visible top-level window of that class which the process owns, or nullptr.
HWND VisibleWindow(DWORD processId, const wchar_t* className);

// The window's text, as it answers WM_GETTEXT (a picker's edit text, a button's caption).
std::wstring Caption(HWND window);

// Types `hour` and `minute` into the window's two pickers and clicks "時刻セット"; true once the
// window shows itself armed (the arm button disabled, the clock in the caption) within `boundMs`.
bool Arm(HWND window, int hour, int minute, DWORD boundMs);

} // namespace probe
