// The resolution of each monitor, where Windows can tell it (8.1 and later), and the system's
// metrics for it. The functions for it are looked up when the program runs: Windows 7 and 8 lack
// them, and a program that imported them would not start there. Without them every monitor has
// the system's resolution.
#pragma once

#include <windows.h>

namespace forms {

// The system's resolution, in pixels per inch.
int SystemDpi();
// The resolution of `monitor`.
int MonitorDpi(HMONITOR monitor);
// The system's status-bar font for a monitor of `dpi`.
LOGFONTW StatusFont(int dpi);

} // namespace forms
