// The measured program's windows as the probe sees them from outside: the main window once it is
// visible, and arming it through its pickers and arm button as a person would.
#pragma once

#include <windows.h>

namespace probe {

// The visible top-level window of that class which the process owns, or nullptr.
HWND VisibleWindow(DWORD processId, const wchar_t* className);

// Types `hour` and `minute` into the window's two pickers and clicks "時刻セット"; true once the
// window shows itself armed (the arm button disabled, the clock in the caption) within `boundMs`.
bool Arm(HWND window, int hour, int minute, DWORD boundMs);

} // namespace probe
