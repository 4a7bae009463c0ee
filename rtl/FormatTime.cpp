#include "rtl/FormatTime.h"

#include <cctype>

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
void AppendNumber(std::wstring& text, unsigned value, bool twoDigits) {
    if (twoDigits || value >= 10)
        text += static_cast<wchar_t>(L'0' + value / 10);
    text += static_cast<wchar_t>(L'0' + value % 10);
}

// The one formatter: wide, so that the region's texts keep every character.
std::wstring Format(std::string_view pattern, TDateTime value, const TFormatSettings& settings) {
    const TTimeOfDay time = DecodeTime(value);
    const bool clock12 = HoldsAmPm(pattern);
    unsigned hour = time.Hour;
    if (clock12)
        hour = hour % 12 == 0 ? 12 : hour % 12;

    std::wstring text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (StartsWithAmPm(pattern.substr(i))) {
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
            text += settings.TimeSeparator;
        else
            text += static_cast<wchar_t>(pattern[i]);
        ++i;
    }
    return text;
}

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const TFormatSettings& settings) {
    return ShiftJisBytes(Format(pattern, value, settings));
}

std::wstring FormatLongTime(TDateTime value, const TFormatSettings& settings) {
    return Format(settings.LongTimeFormat, value, settings);
}

} // namespace rtl
