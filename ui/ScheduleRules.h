// The schedule's rules that need no window: what a picker may hold, and when the clock has
// reached the armed time.
#pragma once

#include "rtl/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Unit1 {

inline constexpr int HighestHour = 23;
inline constexpr int HighestMinute = 59;

// A picker's text (Shift-JIS) as a two-digit ASCII field, when it is one or two digits, each an
// ASCII digit or a full-width one as a Japanese input method types them, with a value from 0 to
// `highest`. Anything else can never come round on the clock, and gives nothing.
std::optional<std::string> PickerField(std::string_view text, int highest);

// The clock's own hour ("HH", 24-hour clock), minute ("MM") and both joined ("HH:MM"), whatever
// the region's time settings.
std::string ClockHour(rtl::TDateTime value);
std::string ClockMinute(rtl::TDateTime value);
std::string ClockHourMinute(rtl::TDateTime value);

// Whether the clock stands at the armed time "HH:MM".
bool TimeMatches(const std::string& targetTime, rtl::TDateTime now);

} // namespace Unit1
