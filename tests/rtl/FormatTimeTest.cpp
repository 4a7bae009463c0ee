#include "rtl/FormatTime.h"

#include "support/FakeOs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using os::TLocaleItem;

// The region's time settings as the system hands them out; nothing for one that cannot be read.
struct TRegion {
    std::optional<std::string> separator, am, pm, leadingZero, clock24, markerBefore;
};

struct TCase {
    const char* name;
    TRegion region;
    // Times at hours 0, 9, 12, 13, 21 and 23, each at minute 5, second 7, millisecond 999.
    const char* longTimes;
    const char* hhmmss;
};

const auto none = std::nullopt;

const TCase cases[] = {
    {"every setting at its fall-back",
     {none, none, none, none, none, none},
     "12:05:07 am|9:05:07 am|12:05:07 pm|1:05:07 pm|9:05:07 pm|11:05:07 pm",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"24-hour clock without leading zero",
     {":", "AM", "PM", "0", "1", "0"},
     "0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"24-hour clock with leading zero",
     {":", "午前", "午後", "1", "1", "1"},
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"12-hour clock, marker after",
     {":", "AM", "PM", "0", "0", "0"},
     "12:05:07 AM|9:05:07 AM|12:05:07 PM|1:05:07 PM|9:05:07 PM|11:05:07 PM",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"12-hour clock, marker before, leading zero",
     {":", "午前", "午後", "1", "0", "1"},
     "午前 12:05:07|午前 09:05:07|午後 12:05:07|午後 01:05:07|午後 09:05:07|午後 11:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"empty designators still get their blank",
     {":", "", "", "0", "0", "0"},
     "12:05:07 |9:05:07 |12:05:07 |1:05:07 |9:05:07 |11:05:07 ",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"one-byte separator other than a colon",
     {".", none, none, "0", "1", "0"},
     "0.05.07|9.05.07|12.05.07|13.05.07|21.05.07|23.05.07",
     "00.05.07|09.05.07|12.05.07|13.05.07|21.05.07|23.05.07"},
    {"empty separator",
     {"", none, none, "1", "1", "0"},
     "000507|090507|120507|130507|210507|230507",
     "000507|090507|120507|130507|210507|230507"},
    {"two-byte separator falls back to a colon",
     {"：", none, none, "0", "1", "0"},
     "0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"two-character separator falls back to a colon",
     {"h.", none, none, "0", "1", "0"},
     "0:05:07|9:05:07|12:05:07|13:05:07|21:05:07|23:05:07",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
    {"flags that are not numbers count as 0",
     {":", none, none, "x", "", "yes"},
     "12:05:07 am|9:05:07 am|12:05:07 pm|1:05:07 pm|9:05:07 pm|11:05:07 pm",
     "00:05:07|09:05:07|12:05:07|13:05:07|21:05:07|23:05:07"},
};

void Put(fake::TFakeOs& fake, TLocaleItem item, const std::optional<std::string>& value) {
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

    template <typename Format> static std::string AtEveryHour(Format format) {
        std::string joined;
        for (const std::uint16_t hour : {0, 9, 12, 13, 21, 23}) {
            if (!joined.empty())
                joined += '|';
            joined += format(rtl::EncodeDateTime(2026, 12, 15, {hour, 5, 7, 999}));
        }
        return joined;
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

TEST_F(FormatTime, RefreshReadsTheUsersCurrentSettings) {
    ReadRegion({":", none, none, "0", "1", "0"});
    EXPECT_TRUE(fake.CallsTo("SetThreadLocale").empty());
    const auto at = rtl::EncodeDateTime(2026, 12, 15, {7, 44, 59, 0});
    EXPECT_EQ(rtl::FormatLongTime(at), "7:44:59");

    fake.Locale[TLocaleItem::TimeSeparator] = ".";
    rtl::RefreshFormatSettings();

    EXPECT_EQ(fake.CallsTo("SetThreadLocale"),
              std::vector<std::string>{"SetThreadLocale(LOCALE_USER_DEFAULT)"});
    EXPECT_EQ(rtl::FormatLongTime(at), "7.44.59");
    EXPECT_EQ(rtl::FormatDateTime("HH:mm:ss", at), "07.44.59");
}

} // namespace
