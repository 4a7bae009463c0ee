// Date-time values: a count of days since 30 December 1899 whose fraction, taken without the
// sign, is the time of day, with millisecond resolution.
#pragma once

#include <cstdint>

namespace rtl {

using TDateTime = double;

// The clock's own reading of a value: decoding never rounds up into the next second.
struct TTimeOfDay {
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Millisecond = 0;
};

// The value of a calendar date and a time of day; the fields are taken as valid.
TDateTime EncodeDateTime(int year, int month, int day, const TTimeOfDay& time);

TTimeOfDay DecodeTime(TDateTime value);

// The current local date and time, milliseconds included.
TDateTime Now();

} // namespace rtl
