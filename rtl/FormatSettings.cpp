#include "rtl/FormatSettings.h"

#include "os/Os.h"
#include "rtl/ShiftJis.h"

#include <charconv>

namespace rtl {

namespace {

TFormatSettings current;

std::wstring ReadText(os::TLocaleItem item, const std::wstring& fallBack) {
    auto text = os::Current().GetLocaleInfoW(item);
    return text ? *std::move(text) : fallBack;
}

// A flag that cannot be read, or is not a number, counts as 0.
bool ReadFlag(os::TLocaleItem item) {
    const auto text = os::Current().GetLocaleInfoW(item);
    if (!text)
        return false;
    // A number is ASCII; any other character stops it like a letter does.
    std::string ascii;
    for (const wchar_t c : *text)
        ascii += c < 0x80 ? static_cast<char>(c) : '?';
    int value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value != 0;
}

// The separator is taken as a single byte of the program's Shift-JIS: a character that takes
// one byte there (ASCII or a half-width katakana) is used as it stands; two characters, a
// character that takes two bytes, or one that Shift-JIS lacks, are replaced like an unreadable
// separator.
std::wstring ReadSeparator(const std::wstring& fallBack) {
    const auto text = ReadText(os::TLocaleItem::TimeSeparator, fallBack);
    if (text.size() > 1 || (text.size() == 1 && !TakesOneByte(text[0])))
        return fallBack;
    return text;
}

std::string ComposeLongTimeFormat(bool leadingZero, bool clock24, bool markerBefore) {
    const std::string time = leadingZero ? "hh:mm:ss" : "h:mm:ss";
    if (clock24)
        return time;
    return markerBefore ? "AMPM " + time : time + " AMPM";
}

} // namespace

const TFormatSettings& FormatSettings() {
    return current;
}

std::string ShiftJisBytes(std::wstring_view text) {
    std::string bytes;
    for (const wchar_t c : text)
        bytes += TakesOneByte(c) ? OneByteOf(c) : '?';
    return bytes;
}

void ReadFormatSettings() {
    TFormatSettings read; // starts at the fall-backs
    read.TimeSeparator = ReadSeparator(read.TimeSeparator);
    read.TimeAMString = ReadText(os::TLocaleItem::AmDesignator, read.TimeAMString);
    read.TimePMString = ReadText(os::TLocaleItem::PmDesignator, read.TimePMString);
    read.LongTimeFormat = ComposeLongTimeFormat(ReadFlag(os::TLocaleItem::LeadingZero),
                                                ReadFlag(os::TLocaleItem::TimeFormatFlag),
                                                ReadFlag(os::TLocaleItem::MarkerBefore));
    current = std::move(read);
}

void RefreshFormatSettings() {
    os::Current().SetThreadLocaleToUserDefault();
    ReadFormatSettings();
}

} // namespace rtl
