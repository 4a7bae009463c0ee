#include "ui/ScheduleRules.h"

#include "rtl/FormatSettings.h"
#include "support/FakeOs.h"

#include <gtest/gtest.h>

namespace {

struct TPickerCase {
    const char* text;     // Shift-JIS, as the picker shows it
    const char* asHour;   // nullptr: refused
    const char* asMinute; // nullptr: refused
};

const TPickerCase pickerCases[] = {
    {"00", "00", "00"},
    {"7", "07", "07"},
    {"07", "07", "07"},
    {"23", "23", "23"},
    {"24", nullptr, "24"},
    {"59", nullptr, "59"},
    {"60", nullptr, nullptr},
    {"99", nullptr, nullptr},
    {"０７", "07", "07"}, // full-width, as a Japanese input method types them
    {"０", "00", "00"},
    {"２３", "23", "23"},
    {"５９", nullptr, "59"},
    {"0７", "07", "07"},
    {"", nullptr, nullptr},
    {"007", nullptr, nullptr},
    {"０００", nullptr, nullptr},
    {" 7", nullptr, nullptr},
    {"7 ", nullptr, nullptr},
    {"　7", nullptr, nullptr}, // full-width blank
    {"-1", nullptr, nullptr},
    {"+1", nullptr, nullptr},
    {"1a", nullptr, nullptr},
    {"\x82\x59", nullptr, nullptr}, // just past "９"
    {"\x82\x4E", nullptr, nullptr}, // just before "０"
    {"1\x82", nullptr, nullptr},    // a lead byte with nothing after it
    {"7:", nullptr, nullptr},
};

TEST(ScheduleRules, PickerAcceptsOnlyOneOrTwoDigitsInRange) {
    const auto expect = [](const char* text, int highest, const char* wanted) {
        const auto field = Unit1::PickerField(text, highest);
        if (wanted == nullptr)
            EXPECT_FALSE(field) << "\"" << text << "\" up to " << highest << " gave " << *field;
        else
            EXPECT_EQ(field, std::optional<std::string>(wanted)) << "\"" << text << "\"";
    };
    for (const auto& c : pickerCases) {
        expect(c.text, Unit1::HighestHour, c.asHour);
        expect(c.text, Unit1::HighestMinute, c.asMinute);
    }
}

struct TMatchCase {
    const char* target;
    rtl::TTimeOfDay now;
    bool fires;
};

const TMatchCase matchCases[] = {
    {"07:45", {7, 44, 59, 999}, false}, {"07:45", {7, 45, 0, 0}, true},
    {"07:45", {7, 45, 59, 999}, true},  {"07:45", {7, 46, 0, 0}, false},
    {"19:45", {7, 45, 0, 0}, false},    {"00:00", {0, 0, 30, 0}, true},
    {"23:59", {23, 59, 59, 999}, true}, {"7:45", {7, 45, 0, 0}, false},
    {"07:45:00", {7, 45, 0, 0}, false}, {"", {0, 0, 0, 0}, false},
};

// The warning's minute: the one before the armed minute, across midnight too.
const TMatchCase lastMinuteCases[] = {
    {"07:45", {7, 43, 59, 999}, false},  {"07:45", {7, 44, 0, 0}, true},
    {"07:45", {7, 44, 59, 999}, true},   {"07:45", {7, 45, 0, 0}, false},
    {"07:45", {7, 46, 0, 0}, false},     {"19:45", {7, 44, 30, 0}, false},
    {"00:00", {23, 59, 0, 0}, true},     {"00:00", {0, 0, 0, 0}, false},
    {"00:00", {23, 58, 59, 999}, false}, {"00:01", {0, 0, 30, 0}, true},
    {"08:00", {7, 59, 0, 0}, true},      {"7:45", {7, 44, 0, 0}, false},
    {"07:45:00", {7, 44, 0, 0}, false},  {"", {23, 59, 0, 0}, false},
};

// The next tick: the rest of the reading's second and the margin, never 0 and never a second or
// more past the next second.
struct TDelayCase {
    rtl::TTimeOfDay now;
    unsigned delay;
};
const TDelayCase delayCases[] = {
    {{9, 5, 7, 0}, 1000 + Unit1::TickMargin},   {{9, 5, 7, 1}, 999 + Unit1::TickMargin},
    {{9, 5, 7, 500}, 500 + Unit1::TickMargin},  {{9, 5, 7, 999}, 1 + Unit1::TickMargin},
    {{23, 59, 59, 999}, 1 + Unit1::TickMargin}, {{0, 0, 0, 4}, 996 + Unit1::TickMargin},
};

// The clock's own fields, whatever the region does with the time separator.
class ClockRules : public ::testing::TestWithParam<const wchar_t*> {
protected:
    ClockRules() {
        fake.Locale[os::TLocaleItem::TimeSeparator] = GetParam();
        rtl::ReadFormatSettings();
    }
    ~ClockRules() override {
        fake.Locale.clear();
        rtl::ReadFormatSettings();
    }

    static rtl::TDateTime At(const rtl::TTimeOfDay& time) {
        return rtl::EncodeDateTime(2026, 12, 15, time);
    }

    fake::TFakeOs fake;
    os::TOsScope scope{fake};
};

TEST_P(ClockRules, MatchComparesTheClocksHourAndMinute) {
    for (const auto& c : matchCases)
        EXPECT_EQ(Unit1::TimeMatches(c.target, At(c.now)), c.fires)
            << c.target << " at " << c.now.Hour << ":" << c.now.Minute << ":" << c.now.Second;
}

TEST_P(ClockRules, TheLastMinuteIsTheOneBeforeTheArmedMinute) {
    for (const auto& c : lastMinuteCases)
        EXPECT_EQ(Unit1::InLastMinuteBefore(c.target, At(c.now)), c.fires)
            << c.target << " at " << c.now.Hour << ":" << c.now.Minute << ":" << c.now.Second;
}

TEST_P(ClockRules, TheNextTickIsDueJustAfterTheNextSecond) {
    for (const auto& c : delayCases)
        EXPECT_EQ(Unit1::NextTickDelay(At(c.now)), c.delay)
            << c.now.Hour << ":" << c.now.Minute << ":" << c.now.Second << "." << c.now.Millisecond;
}

TEST_P(ClockRules, PresetsAreTheClocksHourAndMinute) {
    const auto at = At({21, 5, 37, 999});
    EXPECT_EQ(Unit1::ClockHour(at), "21");
    EXPECT_EQ(Unit1::ClockMinute(at), "05");
    EXPECT_EQ(Unit1::ClockHour(At({0, 0, 0, 0})) + Unit1::ClockMinute(At({0, 0, 0, 0})), "0000");
}

INSTANTIATE_TEST_SUITE_P(Separators, ClockRules, ::testing::Values(L":", L".", L""));

} // namespace
