// The warning before a forced shutdown: in the last minute before the armed one the taskbar button
// flashes, the Windows way to say that the program needs the user now, so that someone still at
// the PC can save their work or cancel.
#pragma once

#include "os/Os.h"
#include "rtl/DateTime.h"

#include <string>

namespace Unit1 {

class TLastMinuteWarning {
public:
    // At arming and at every tick, with that moment's clock reading: the first reading in the last
    // minute before `targetTime` starts the flash on `window` (the one with the taskbar button);
    // the first one after that minute, when the armed minute comes, stops it.
    void Update(os::THandle window, const std::string& targetTime, rtl::TDateTime now);
    // The user has come to the window: the flash stops, and the warning stays given for the rest
    // of the minute.
    void Stop(os::THandle window);
    // The armed time is cancelled: the flash stops, and a new arming warns afresh.
    void Cancel(os::THandle window);

private:
    // Starts or stops the flash, unless it already is so.
    void Flash(os::THandle window, bool on);

    bool given_ = false;    // the clock stands in the last minute, and the warning was given
    bool flashing_ = false; // the button flashes now
};

} // namespace Unit1
