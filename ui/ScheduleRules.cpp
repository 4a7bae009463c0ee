#include "ui/ScheduleRules.h"

#include "rtl/ShiftJis.h"

namespace Unit1 {

namespace {

// Reads one digit at the front of `text` and drops it from there; nothing when the text does
// not start with a digit.
std::optional<int> TakeDigit(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first >= '0' && first <= '9') {
        text.remove_prefix(1);
        return first - '0';
    }
    if (text.size() >= 2) {
        const int digit = rtl::FullWidthDigit(first, static_cast<unsigned char>(text[1]));
        if (digit >= 0) {
            text.remove_prefix(2);
            return digit;
        }
    }
    return std::nullopt;
}

// Writes `value` (0 to 99) as two ASCII digits at `at`.
void PutTwoDigits(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
}

std::string TwoDigits(int value) {
    std::string text(2, '0');
    PutTwoDigits(text.data(), value);
    return text;
}

// The clock's "HH:MM".
struct THourMinute {
    char Text[5];
};

THourMinute HourMinuteOf(rtl::TDateTime value) {
    const auto time = rtl::DecodeTime(value);
    THourMinute clock{{'0', '0', ':', '0', '0'}};
    PutTwoDigits(clock.Text, time.Hour);
    PutTwoDigits(clock.Text + 3, time.Minute);
    return clock;
}

} // namespace

std::optional<std::string> PickerField(std::string_view text, int highest) {
    int value = 0;
    int digits = 0;
    while (!text.empty()) {
        const auto digit = TakeDigit(text);
        if (!digit || ++digits > 2)
            return std::nullopt;
        value = value * 10 + *digit;
    }
    if (digits == 0 || value > highest)
        return std::nullopt;
    return TwoDigits(value);
}

std::string ClockHour(rtl::TDateTime value) {
    return TwoDigits(rtl::DecodeTime(value).Hour);
}

std::string ClockMinute(rtl::TDateTime value) {
    return TwoDigits(rtl::DecodeTime(value).Minute);
}

bool TimeMatches(const std::string& targetTime, rtl::TDateTime now) {
    // Compared where it stands: the tick makes no text for it.
    const THourMinute clock = HourMinuteOf(now);
    return std::string_view(targetTime) == std::string_view(clock.Text, sizeof clock.Text);
}

bool InLastMinuteBefore(const std::string& targetTime, rtl::TDateTime now) {
    // A minute on, the clock stands at the armed time; decoding wraps past midnight.
    constexpr rtl::TDateTime OneMinute = 1.0 / (24 * 60);
    return TimeMatches(targetTime, now + OneMinute);
}

unsigned NextTickDelay(rtl::TDateTime now) {
    return 1000u - rtl::DecodeTime(now).Millisecond + TickMargin;
}

} // namespace Unit1
