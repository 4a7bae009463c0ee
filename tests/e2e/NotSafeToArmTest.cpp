// The guard that keeps 時刻セット from being pressed on a minute near the clock: on a machine that
// grants the shutdown, a failed pick armed there would shut it down while the tests run.
#include "MainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SYSTEMTIME Clock(WORD hour, WORD minute, WORD second) {
    SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = 12;
    now.wDay = 15;
    now.wHour = hour;
    now.wMinute = minute;
    now.wSecond = second;
    return now;
}

// What the pickers show against the clock: a minute is refused unless it begins and ends at least
// two minutes away, across midnight too, and fields are read as a clock would read them.
TEST(NotSafeToArmTest, AMinuteNearTheClockIsRefused) {
    struct TCase {
        const wchar_t* hour;
        const wchar_t* minute;
        SYSTEMTIME now;
        bool refused;
    };
    const TCase cases[] = {
        {L"12", L"34", Clock(12, 34, 56), true},  // the current minute
        {L"12", L"34", Clock(12, 34, 0), true},   // the current minute, as it begins
        {L"12", L"35", Clock(12, 34, 56), true},  // the next
        {L"12", L"36", Clock(12, 34, 56), true},  // two minutes on, 64 s away
        {L"12", L"36", Clock(12, 34, 0), false},  // two minutes on, 120 s away
        {L"12", L"37", Clock(12, 34, 59), false}, // three minutes on
        {L"12", L"33", Clock(12, 34, 56), true},  // the last, ended 56 s ago
        {L"12", L"32", Clock(12, 34, 56), true},  // ended 116 s ago
        {L"12", L"32", Clock(12, 35, 0), false},  // ended 120 s ago
        {L"00", L"43", Clock(12, 34, 56), false}, // half a day away
        // Across midnight, both ways.
        {L"00", L"00", Clock(23, 59, 30), true},
        {L"00", L"01", Clock(23, 59, 30), true},
        {L"00", L"02", Clock(23, 59, 30), false},
        {L"23", L"59", Clock(0, 0, 30), true},
        {L"23", L"58", Clock(0, 0, 30), true},
        {L"23", L"57", Clock(0, 0, 30), false},
        // Read as a clock would: an empty field as 0, past 59 into the next hour, past 23 into the
        // next day.
        {L"", L"00", Clock(0, 0, 30), true},
        {L"00", L"", Clock(0, 0, 30), true},
        {L"11", L"60", Clock(12, 0, 30), true},
        {L"24", L"00", Clock(23, 59, 30), true},
        {L"24", L"05", Clock(23, 59, 30), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::wstring(L"the pickers at ") + c.hour + L":" + c.minute + L", the clock " +
                     e2e::TwoDigits(c.now.wHour) + L":" + e2e::TwoDigits(c.now.wMinute) + L":" +
                     e2e::TwoDigits(c.now.wSecond));
        const std::wstring why = e2e::NotSafeToArmAt(c.hour, c.minute, c.hour, c.minute, c.now);
        if (c.refused)
            EXPECT_NE(why.find(L"too near the clock"), std::wstring::npos) << why;
        else
            EXPECT_EQ(why, L"");
    }
}

// Pickers that do not show what was typed, or show more than digits, are refused whatever the
// clock reads.
TEST(NotSafeToArmTest, PickersThatShowOtherThanTheTypedDigitsAreRefused) {
    const SYSTEMTIME farFromMidday = Clock(0, 0, 0);
    EXPECT_EQ(e2e::NotSafeToArmAt(L"12", L"305", L"12", L"30", farFromMidday),
              L"the pickers show 12:305, not the 12:30 typed");
    EXPECT_EQ(e2e::NotSafeToArmAt(L"21", L"30", L"12", L"30", farFromMidday),
              L"the pickers show 21:30, not the 12:30 typed");
    EXPECT_EQ(e2e::NotSafeToArmAt(L"1２", L"30", L"1２", L"30", farFromMidday),
              L"the pickers show 1２:30, which is not a time in digits");
}

// Windows of this test's own, laid out as the form's: two pickers side by side and the two buttons.
class TPickerWindows {
public:
    TPickerWindows() {
        form_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                  nullptr, nullptr);
        const auto child = [this](const wchar_t* type, const wchar_t* text, int left, DWORD style) {
            return ::CreateWindowExW(0, type, text, WS_CHILD | style, left, 0, 60, 100, form_,
                                     nullptr, nullptr, nullptr);
        };
        hour_ = child(L"ComboBox", L"", 0, CBS_DROPDOWN);
        minute_ = child(L"ComboBox", L"", 70, CBS_DROPDOWN);
        child(L"Button", L"時刻セット", 140, BS_PUSHBUTTON);
        child(L"Button", L"セット解除", 210, BS_PUSHBUTTON);
    }
    ~TPickerWindows() { ::DestroyWindow(form_); }
    TPickerWindows(const TPickerWindows&) = delete;
    TPickerWindows& operator=(const TPickerWindows&) = delete;

    HWND Form() const { return form_; }
    void Show(const std::wstring& hour, const std::wstring& minute) const {
        ::SetWindowTextW(hour_, hour.c_str());
        ::SetWindowTextW(minute_, minute.c_str());
    }

private:
    HWND form_ = nullptr;
    HWND hour_ = nullptr;
    HWND minute_ = nullptr;
};

// The guard the tests call reads the pickers on screen and the clock of this machine: the current
// minute is refused, an hour half a day away is not.
TEST(NotSafeToArmTest, TheGuardReadsThePickersAndTheClock) {
    const TPickerWindows windows;
    const e2e::TMainWindow window(windows.Form());
    ASSERT_TRUE(window.Complete()) << "the test's own pickers and buttons were not found";
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    const std::wstring hour = e2e::TwoDigits(now.wHour);
    const std::wstring minute = e2e::TwoDigits(now.wMinute);
    windows.Show(hour, minute);
    EXPECT_NE(e2e::NotSafeToArm(window, hour, minute), L"");
    const std::wstring notNow = e2e::HourNotNow();
    windows.Show(notNow, minute);
    EXPECT_EQ(e2e::NotSafeToArm(window, notNow, minute), L"");
}

} // namespace
