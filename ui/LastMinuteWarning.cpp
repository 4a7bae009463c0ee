#include "ui/LastMinuteWarning.h"

#include "ui/ScheduleRules.h"

namespace Unit1 {

void TLastMinuteWarning::Arm(os::THandle window, const std::string& targetTime,
                             rtl::TDateTime now) {
    lastMinute_ = InLastMinuteBefore(targetTime, now);
    Show(window);
}

void TLastMinuteWarning::Tick(os::THandle window, const std::string& targetTime,
                              rtl::TDateTime now) {
    const bool lastMinute = InLastMinuteBefore(targetTime, now);
    if (lastMinute && !lastMinute_)
        os::Current().MessageBeep(os::BeepWarning);
    lastMinute_ = lastMinute;
    Show(window);
}

void TLastMinuteWarning::SetWindowActive(os::THandle window, bool active) {
    looking_ = active;
    Show(window);
}

void TLastMinuteWarning::Cancel(os::THandle window) {
    lastMinute_ = false;
    Show(window);
}

void TLastMinuteWarning::Show(os::THandle window) {
    const bool flash = lastMinute_ && !looking_;
    if (flash != flashing_)
        os::Current().FlashWindowEx(window, flash ? os::FlashTray | os::FlashTimer : os::FlashStop);
    flashing_ = flash;
}

} // namespace Unit1
