// The resolution of each window and monitor, where Windows can tell it (a monitor's from 8.1 on, a
// window's from 10 version 1607 on), read through the system seam; without it every monitor has
// the system's resolution. And the system's metrics for a resolution.
#pragma once

#include <windows.h>

namespace forms {

// The system's resolution, in pixels per inch.
int SystemDpi();
// The resolution of `monitor`.
int MonitorDpi(HMONITOR monitor);
// The resolution of `window`: its own, else its monitor's.
int WindowDpi(HWND window);
// The system's status-bar font for a monitor of `dpi`.
LOGFONTW StatusFont(int dpi);

} // namespace forms
