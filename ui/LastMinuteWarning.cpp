#include "ui/LastMinuteWarning.h"

#include "ui/ScheduleRules.h"

namespace Unit1 {

void TLastMinuteWarning::Update(os::THandle window, const std::string& targetTime,
                                rtl::TDateTime now) {
    const bool lastMinute = InLastMinuteBefore(targetTime, now);
    if (lastMinute != given_)
        Flash(window, lastMinute);
    given_ = lastMinute;
}

void TLastMinuteWarning::Stop(os::THandle window) {
    Flash(window, false);
}

void TLastMinuteWarning::Cancel(os::THandle window) {
    Flash(window, false);
    given_ = false;
}

void TLastMinuteWarning::Flash(os::THandle window, bool on) {
    if (on != flashing_)
        os::Current().FlashWindowEx(window, on ? os::FlashTray | os::FlashTimer : os::FlashStop);
    flashing_ = on;
}

} // namespace Unit1
