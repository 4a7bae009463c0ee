#include "rtl/FormatSettings.h"

#include "os/Os.h"

#include <charconv>

namespace rtl {

namespace {

TFormatSettings current;

std::string ReadText(os::TLocaleItem item, const std::string& fallBack) {
    auto text = os::Current().GetLocaleInfo(item);
    return text ? *std::move(text) : fallBack;
}

// A flag that cannot be read, or is not a number, counts as 0.
bool ReadFlag(os::TLocaleItem item) {
    const auto text = os::Current().GetLocaleInfo(item);
    int value = 0;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value != 0;
}

// The separator is taken as a single byte: one that needs more is replaced like an unreadable
// one.
std::string ReadSeparator(const std::string& fallBack) {
    const auto text = ReadText(os::TLocaleItem::TimeSeparator, fallBack);
    return text.size() > 1 ? fallBack : text;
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
