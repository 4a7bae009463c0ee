#include "rtl/FormatTime.h"

#include <cctype>
#include <type_traits>

namespace rtl {

namespace {

constexpr std::string_view AmPm = "AMPM";

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool StartsWithAmPm(std::string_view text) {
    if (text.size() < AmPm.size())
        return false;
    for (std::size_t i = 0; i < AmPm.size(); ++i)
        if (Upper(text[i]) != AmPm[i])
            return false;
    return true;
}

bool HoldsAmPm(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (StartsWithAmPm(pattern.substr(i)))
            return true;
    return false;
}

// The clock's fields are below 100.
template <typename Char>
void AppendNumber(std::basic_string<Char>& text, unsigned value, bool twoDigits) {
    if (twoDigits || value >= 10)
        text += static_cast<Char>('0' + value / 10);
    text += static_cast<Char>('0' + value % 10);
}

// One formatter for both kinds of text: Char is char for Shift-JIS bytes, char16_t for UTF-16,
// which alone carries the designators.
template <typename Char>
std::basic_string<Char> Format(std::string_view pattern, TDateTime value,
                               const TFormatSettings& settings,
                               std::basic_string_view<Char> separator) {
    constexpr bool withDesignators = std::is_same_v<Char, char16_t>;
    const TTimeOfDay time = DecodeTime(value);
    const bool clock12 = withDesignators && HoldsAmPm(pattern);
    unsigned hour = time.Hour;
    if (clock12)
        hour = hour % 12 == 0 ? 12 : hour % 12;

    std::basic_string<Char> text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (clock12 && StartsWithAmPm(pattern.substr(i))) {
            if constexpr (withDesignators)
                text += time.Hour < 12 ? settings.TimeAMString : settings.TimePMString;
            i += AmPm.size();
            continue;
        }
        const char field = Upper(pattern[i]);
        if (field == 'H' || field == 'M' || field == 'S') {
            const bool twoDigits = i + 1 < pattern.size() && Upper(pattern[i + 1]) == field;
            AppendNumber(text,
                         field == 'H'   ? hour
                         : field == 'M' ? time.Minute
                                        : time.Second,
                         twoDigits);
            i += twoDigits ? 2 : 1;
            continue;
        }
        if (pattern[i] == ':')
            text += separator;
        else
            text += static_cast<Char>(pattern[i]);
        ++i;
    }
    return text;
}

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const TFormatSettings& settings) {
    return Format<char>(pattern, value, settings, TimeSeparatorByte(settings));
}

std::u16string FormatLongTime(TDateTime value, const TFormatSettings& settings) {
    return Format<char16_t>(settings.LongTimeFormat, value, settings, settings.TimeSeparator);
}

} // namespace rtl
