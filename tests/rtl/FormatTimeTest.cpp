#include "rtl/FormatTime.h"

#include "support/FakeOs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

using os::TLocaleItem;

// The region's time settings as the system hands them out; nothing for one that cannot be read.
struct TRegion {
    std::optional<std::wstring> separator, am, pm, leadingZero, clock24, markerBefore;
};

struct TCase {
    const char* name;
    TRegion region;
    // Times at hours 0, 9, 12, 13, 21 and 23, each at minute 5, second 7, millisecond 999.
    const wchar_t* longTimes;
    const char* hhmmss;
};

const auto none = std::nullopt;

const TCase cases[] = {
    {"every setting at its fall-back",
     {none, none, none, none, none, none},
     L"12:05:07 am|9:05:07 am|12:05:07 pm|1:05:07 pm|9:05:07 pm|11:05:07 pm",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"24-hour clock without leading zero",
     {L":", L"AM", L"PM", L"0", L"1", L"0"},
     L"0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"24-hour clock with leading zero",
     {L":", L"午前", L"午後", L"1", L"1", L"1"},
     L"00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"12-hour clock, marker after",
     {L":", L"AM", L"PM", L"0", L"0", L"0"},
     L"12:05:07 AM|9:05:07 AM|12:05:07 PM|1:05:07 PM|9:05:07 PM|11:05:07 PM",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"12-hour clock, marker before, leading zero",
     {L":", L"午前", L"午後", L"1", L"0", L"1"},
     L"午前 12:05:07|午前 09:05:07|午後 12:05:07|午後 01:05:07|午後 09:05:07|午後 11:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"empty designators still get their blank",
     {L":", L"", L"", L"0", L"0", L"0"},
     L"12:05:07 |9:05:07 |12:05:07 |1:05:07 |9:05:07 |11:05:07 ",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"one-byte separator other than a colon",
     {L".", none, none, L"0", L"1", L"0"},
     L"0.05.07|9.05.07|12.05.07|13.05.07|21.05.07|23.05.07",
     "00.05.07|09.05.07|12.05.07|13.05.07|21.05.07|23.05.07"},
    {"empty separator",
     {L"", none, none, L"1", L"1", L"0"},
     L"000507|090507|120507|130507|210507|230507",
     "000507|090507|120507|130507|210507|230507"},
    {"two-byte separator falls back to a colon",
     {L"：", none, none, L"0", L"1", L"0"},
     L"0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"two-character separator falls back to a colon",
     {L"h.", none, none, L"0", L"1", L"0"},
     L"0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"half-width katakana separator, one Shift-JIS byte",
     {L"ｰ", none, none, L"0", L"1", L"0"},
     L"0ｰ05ｰ07|9ｰ05ｰ07|12ｰ05ｰ07|13ｰ05ｰ07|21ｰ05ｰ07|23ｰ05ｰ07",
     "00ｰ05ｰ07|09ｰ05ｰ07|12ｰ05ｰ07|13ｰ05ｰ07|21ｰ05ｰ07|23ｰ05ｰ07"},
    {"separator that Shift-JIS lacks falls back to a colon",
     {L"،", none, none, L"0", L"1", L"0"},
     L"0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"flags that are not numbers count as 0",
     {L":", none, none, L"x", L"", L"yes"},
     L"12:05:07 am|9:05:07 am|12:05:07 pm|1:05:07 pm|9:05:07 pm|11:05:07 pm",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    // U+0131 ends in the byte of "1": a flag is read by its characters, not their low bytes.
    {"flags in other scripts count as 0",
     {L":", none, none, L"ı", L"ı", L"ı"},
     L"12:05:07 am|9:05:07 am|12:05:07 pm|1:05:07 pm|9:05:07 pm|11:05:07 pm",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
};

// The region's designators reach the long time as they are, whether Shift-JIS has their
// characters (午前/午後, AM/PM) or not (Arabic, Korean).
struct TDesignatorCase {
    const char* name;
    const wchar_t *am, *pm;
    // Times at hours 0, 9, 12 and 21, each at minute 5, second 7: with the marker after the time
    // and before it, on the 12-hour clock without leading zero.
    const wchar_t* after;
    const wchar_t* before;
};

const TDesignatorCase designatorCases[] = {
    {"Arabic", L"ص", L"م", L"12:05:07 ص|9:05:07 ص|12:05:07 م|9:05:07 م",
     L"ص 12:05:07|ص 9:05:07|م 12:05:07|م 9:05:07"},
    {"Korean", L"오전", L"오후", L"12:05:07 오전|9:05:07 오전|12:05:07 오후|9:05:07 오후",
     L"오전 12:05:07|오전 9:05:07|오후 12:05:07|오후 9:05:07"},
    {"Japanese", L"午前", L"午後", L"12:05:07 午前|9:05:07 午前|12:05:07 午後|9:05:07 午後",
     L"午前 12:05:07|午前 9:05:07|午後 12:05:07|午後 9:05:07"},
    {"English", L"AM", L"PM", L"12:05:07 AM|9:05:07 AM|12:05:07 PM|9:05:07 PM",
     L"AM 12:05:07|AM 9:05:07|PM 12:05:07|PM 9:05:07"},
};

void Put(fake::TFakeOs& fake, TLocaleItem item, const std::optional<std::wstring>& value) {
    if (value)
        fake.Locale[item] = *value;
}

// Each test reads the settings of its own region into the process-wide settings and leaves the
// fall-backs behind.
class FormatTime : public ::testing::Test {
protected:
    ~FormatTime() override {
        fake.Locale.clear();
        rtl::ReadFormatSettings();
    }

    void ReadRegion(const TRegion& region) {
        fake.Locale.clear();
        Put(fake, TLocaleItem::TimeSeparator, region.separator);
        Put(fake, TLocaleItem::AmDesignator, region.am);
        Put(fake, TLocaleItem::PmDesignator, region.pm);
        Put(fake, TLocaleItem::LeadingZero, region.leadingZero);
        Put(fake, TLocaleItem::TimeFormatFlag, region.clock24);
        Put(fake, TLocaleItem::MarkerBefore, region.markerBefore);
        rtl::ReadFormatSettings();
    }

    template <typename Format>
    static auto AtHours(Format format, std::initializer_list<std::uint16_t> hours) {
        decltype(format(0.0)) joined;
        for (const std::uint16_t hour : hours) {
            if (!joined.empty())
                joined += '|';
            joined += format(rtl::EncodeDateTime(2026, 12, 15, {hour, 5, 7, 999}));
        }
        return joined;
    }
    template <typename Format> static auto AtEveryHour(Format format) {
        return AtHours(format, {0, 9, 12, 13, 21, 23});
    }

    fake::TFakeOs fake;
    os::TOsScope scope{fake};
};

TEST_F(FormatTime, LongTimeAndHHmmssFollowTheRegion) {
    for (const auto& c : cases) {
        ReadRegion(c.region);
        EXPECT_EQ(AtEveryHour([](rtl::TDateTime t) { return rtl::FormatLongTime(t); }), c.longTimes)
            << c.name;
        EXPECT_EQ(AtEveryHour([](rtl::TDateTime t) { return rtl::FormatDateTime("HH:mm:ss", t); }),
                  c.hhmmss)
            << c.name;
    }
}

TEST_F(FormatTime, DesignatorsOfEveryScriptInBothPositionsAndOnlyOnThe12HourClock) {
    const auto longTimes = [](rtl::TDateTime t) { return rtl::FormatLongTime(t); };
    const auto hhmmss = [](rtl::TDateTime t) { return rtl::FormatDateTime("HH:mm:ss", t); };
    for (const auto& c : designatorCases) {
        ReadRegion({L":", c.am, c.pm, L"0", L"0", L"0"});
        EXPECT_EQ(AtHours(longTimes, {0, 9, 12, 21}), c.after) << "after, " << c.name;
        EXPECT_EQ(AtHours(hhmmss, {0, 9, 12, 21}), "00:05:07|09:05:07|12:05:07|21:05:07");

        ReadRegion({L":", c.am, c.pm, L"0", L"0", L"1"});
        EXPECT_EQ(AtHours(longTimes, {0, 9, 12, 21}), c.before) << "before, " << c.name;

        for (const std::wstring markerBefore : {L"0", L"1"}) {
            ReadRegion({L":", c.am, c.pm, L"0", L"1", markerBefore});
            EXPECT_EQ(AtHours(longTimes, {0, 9, 12, 21}), L"0:05:07|9:05:07|12:05:07|21:05:07")
                << "24-hour clock, " << c.name;
        }
    }
}

TEST_F(FormatTime, RefreshReadsTheUsersCurrentSettings) {
    ReadRegion({L":", none, none, L"0", L"1", L"0"});
    EXPECT_TRUE(fake.CallsTo("SetThreadLocale").empty());
    const auto at = rtl::EncodeDateTime(2026, 12, 15, {7, 44, 59, 0});
    EXPECT_EQ(rtl::FormatLongTime(at), L"7:44:59");

    fake.Locale[TLocaleItem::TimeSeparator] = L".";
    rtl::RefreshFormatSettings();

    EXPECT_EQ(fake.CallsTo("SetThreadLocale"),
              std::vector<std::string>{"SetThreadLocale(LOCALE_USER_DEFAULT)"});
    EXPECT_EQ(rtl::FormatLongTime(at), L"7.44.59");
    EXPECT_EQ(rtl::FormatDateTime("HH:mm:ss", at), "07.44.59");
}

} // namespace
