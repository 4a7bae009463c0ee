#include "rtl/DateTime.h"

#include "support/FakeOs.h"

#include <gtest/gtest.h>

namespace {

struct TSerialCase {
    int year, month, day;
    rtl::TTimeOfDay time;
    rtl::TDateTime value;
};

// Values are whole days since 30 December 1899; before it the fraction counts away from zero.
const TSerialCase serials[] = {
    {1899, 12, 30, {0, 0, 0, 0}, 0.0},     {1899, 12, 29, {6, 0, 0, 0}, -1.25},
    {1900, 3, 1, {12, 0, 0, 0}, 61.5},     {2000, 1, 1, {18, 0, 0, 0}, 36526.75},
    {2026, 12, 15, {0, 0, 0, 0}, 46371.0}, {9999, 12, 31, {0, 0, 0, 0}, 2958465.0},
};

TEST(DateTime, EncodesDaysSinceTheLastDayOf1899) {
    for (const auto& c : serials)
        EXPECT_DOUBLE_EQ(rtl::EncodeDateTime(c.year, c.month, c.day, c.time), c.value)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateTime, DecodesTheClocksOwnSecondAcrossTheWholeRange) {
    // The last millisecond of a second is where a rounding decoder would show the next one.
    const rtl::TTimeOfDay times[] = {
        {0, 0, 0, 0}, {0, 0, 0, 1}, {7, 44, 59, 999}, {12, 0, 0, 500}, {23, 59, 59, 999}};
    for (const auto& date : serials)
        for (const auto& time : times) {
            const auto decoded =
                rtl::DecodeTime(rtl::EncodeDateTime(date.year, date.month, date.day, time));
            EXPECT_EQ(decoded.Hour, time.Hour);
            EXPECT_EQ(decoded.Minute, time.Minute);
            EXPECT_EQ(decoded.Second, time.Second);
            EXPECT_EQ(decoded.Millisecond, time.Millisecond)
                << date.year << " " << time.Hour << ":" << time.Minute << ":" << time.Second;
        }
}

TEST(DateTime, NowIsTheLocalClockWithItsMilliseconds) {
    fake::TFakeOs fake;
    os::TOsScope scope(fake);
    fake.Now = {2026, 12, 2, 15, 23, 59, 59, 999};

    const rtl::TDateTime now = rtl::Now();

    EXPECT_EQ(static_cast<long>(now), 46371);
    const auto time = rtl::DecodeTime(now);
    EXPECT_EQ(time.Hour, 23);
    EXPECT_EQ(time.Minute, 59);
    EXPECT_EQ(time.Second, 59);
    EXPECT_EQ(time.Millisecond, 999);
}

} // namespace
