// The warning before a forced shutdown, in the last minute before the armed one: the system's
// warning sound once as the minute begins, for someone near the PC, and while the main window is
// not the active one, the program's taskbar button flashes, the Windows way to say that the program
// needs the user now. Either way someone still at the PC can save their work or cancel; the button
// does not flash at someone who is already looking at the window.
#pragma once

#include "os/Os.h"
#include "rtl/DateTime.h"

#include <string>

namespace Unit1 {

class TLastMinuteWarning {
public:
    // The user has armed `targetTime` at the clock reading `now`: armed inside the last minute,
    // the warning counts as given, with no sound, and the button flashes only once the main
    // window is not active.
    void Arm(os::THandle window, const std::string& targetTime, rtl::TDateTime now);
    // A tick while armed, with that moment's clock reading: the first reading in the last
    // minute sounds the warning and starts the flash on `window` (the one with the taskbar button)
    // unless the main window is active; the first one after that minute stops the flash.
    void Tick(os::THandle window, const std::string& targetTime, rtl::TDateTime now);
    // The main window has become the active window (`active`), or has stopped being it: the user
    // has come to it, or switched away. In the last minute the flash stops, or starts.
    void SetWindowActive(os::THandle window, bool active);
    // The armed time is cancelled: the flash stops, and a new arming warns afresh.
    void Cancel(os::THandle window);

private:
    // Flashes the button while the armed time's last minute runs and the main window is not
    // active, and stops it otherwise; nothing is asked of the system when that does not change.
    void Show(os::THandle window);

    bool lastMinute_ = false; // the last clock reading stands in the armed time's last minute
    bool looking_ = false;    // the main window is the active window
    bool flashing_ = false;   // the button flashes now
};

} // namespace Unit1
