// The schedule's rules that need no window: what a picker may hold, when the clock has reached
// the armed time or stands in the minute before it, and when the next tick is due.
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

// The clock's own hour ("HH", 24-hour clock) and minute ("MM"), whatever the region's time
// settings.
std::string ClockHour(rtl::TDateTime value);
std::string ClockMinute(rtl::TDateTime value);

// Whether the clock stands at the armed time "HH:MM".
bool TimeMatches(const std::string& targetTime, rtl::TDateTime now);

// Whether the clock stands in the last minute before the armed time "HH:MM" (23:59 before 00:00).
bool InLastMinuteBefore(const std::string& targetTime, rtl::TDateTime now);

// The ticks keep to the wall clock's seconds: each is due this many milliseconds after the second
// it is to show, so that a timer a little early still finds the new second on the clock.
inline constexpr unsigned TickMargin = 5;

// The wait from the clock reading `now` to the next tick: the rest of its second and the margin.
unsigned NextTickDelay(rtl::TDateTime now);

} // namespace Unit1
