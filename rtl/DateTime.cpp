#include "rtl/DateTime.h"

#include "os/Os.h"

#include <cmath>

namespace rtl {

namespace {

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;

// Days from 1 March of year 0 of the proleptic Gregorian calendar; counting from March puts the
// leap day last, so every month's start follows from one formula.
std::int64_t DaysFromEpoch(int year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t shifted = month <= 2 ? month + 9 : month - 3;
    return y * 365 + y / 4 - y / 100 + y / 400 + (153 * shifted + 2) / 5 + day - 1;
}

const std::int64_t DayZero = DaysFromEpoch(1899, 12, 30);

} // namespace

TDateTime EncodeDateTime(int year, int month, int day, const TTimeOfDay& time) {
    const std::int64_t milliseconds =
        ((time.Hour * 60 + time.Minute) * 60 + time.Second) * 1000 + time.Millisecond;
    const auto days = static_cast<double>(DaysFromEpoch(year, month, day) - DayZero);
    const double fraction = static_cast<double>(milliseconds) / MillisecondsPerDay;
    // Before day zero the fraction counts away from zero too, so it reads the same both sides.
    return days < 0 ? days - fraction : days + fraction;
}

TTimeOfDay DecodeTime(TDateTime value) {
    // The value holds whole milliseconds give or take the double's last bits: rounding to the
    // nearest millisecond recovers them exactly, and the second is then cut, never rounded.
    const std::int64_t total = std::llround(std::fabs(value) * MillisecondsPerDay);
    const auto ofDay = static_cast<std::uint32_t>(total % MillisecondsPerDay);
    return {
        static_cast<std::uint16_t>(ofDay / 3600000), static_cast<std::uint16_t>(ofDay / 60000 % 60),
        static_cast<std::uint16_t>(ofDay / 1000 % 60), static_cast<std::uint16_t>(ofDay % 1000)};
}

TDateTime Now() {
    const os::TSystemTime now = os::Current().GetLocalTime();
    return EncodeDateTime(now.Year, now.Month, now.Day,
                          {now.Hour, now.Minute, now.Second, now.Milliseconds});
}

} // namespace rtl
