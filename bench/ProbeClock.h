// What the probe reads from the clock in the measured program's caption: how late each second
// shows, and how far into the armed minute the shutdown is announced.
#pragma once

#include <windows.h>

#include <vector>

namespace probe {

// Watches the caption of `window` for `seconds` and gives, for each new clock text, the time it
// was seen after the start of the second it shows, in milliseconds.
std::vector<double> CaptionLateness(HWND window, DWORD seconds);

// Watches the caption of `window` until it announces the shutdown, within `boundMs`; gives how
// far into the minute starting at `minuteOfDay` (0 to 1439) that came, in milliseconds, or a
// negative value when it did not come.
double ShutdownMoment(HWND window, int minuteOfDay, DWORD boundMs);

} // namespace probe
