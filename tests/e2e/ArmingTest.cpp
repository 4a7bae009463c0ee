// Arming and cancelling as a person does it: typing into the pickers and clicking the buttons.
#include "MainWindow.h"
#include "QuorvandelTest.h"

#include <string>

namespace {

class ArmingTest : public QuorvandelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(QuorvandelTest::SetUp());
        window_ = e2e::TMainWindow(form_);
        ASSERT_TRUE(window_.Complete()) << "the main form lacks a picker or a button";
        ASSERT_EQ(e2e::LookOf(window_), L"Idle");
    }

    // Types both pickers and reads them back before 時刻セット may be pressed: an hour or minute
    // that cannot be typed, or a time too near the clock's, fails the test (called through
    // ASSERT_NO_FATAL_FAILURE, so that the test ends there).
    void Pick(const std::wstring& hour, const std::wstring& minute) {
        ASSERT_TRUE(e2e::TypeInto(window_.hour, hour))
            << "the hour picker shows " << win32test::WindowText(window_.hour)
            << ", the foreground: " << e2e::Foreground();
        ASSERT_TRUE(e2e::TypeInto(window_.minute, minute))
            << "the minute picker shows " << win32test::WindowText(window_.minute)
            << ", the foreground: " << e2e::Foreground();
        ASSERT_EQ(e2e::NotSafeToArm(window_, hour, minute), L"");
    }

    // Found once the form is on screen.
    e2e::TMainWindow window_{nullptr};
};

TEST_F(ArmingTest, ArmingATypedTimeLooksArmedAndCancellingLooksIdleAgain) {
    // "2" completes to "20"; then "3" makes "23" (and so for any hour): auto-completion at work.
    const std::wstring hour = e2e::HourNotNow();
    ASSERT_NO_FATAL_FAILURE(Pick(hour, L"45"));

    EXPECT_TRUE(e2e::ClickForLook(window_, window_.arm, L"Armed")) << e2e::LookOf(window_);
    EXPECT_EQ(win32test::WindowText(window_.hour), hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), L"45");

    EXPECT_TRUE(e2e::ClickForLook(window_, window_.cancel, L"Idle")) << e2e::LookOf(window_);
    EXPECT_EQ(win32test::WindowText(window_.hour), hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), L"45");
}

struct TRefusedValue {
    const char* name;
    const wchar_t* hour;   // nullptr: an hour half a day from the clock's
    const wchar_t* minute; // nullptr: a minute half an hour from the clock's

    std::wstring Hour() const { return hour ? hour : e2e::HourNotNow(); }
    std::wstring Minute() const { return minute ? minute : e2e::MinuteNotNow(); }
};

void PrintTo(const TRefusedValue& value, std::ostream* out) {
    *out << value.name;
}

const TRefusedValue RefusedValues[] = {
    {"HourPastTheDay", L"24", nullptr},
    {"MinutePastTheHour", nullptr, L"60"},
    {"EmptyHour", L"", nullptr},
};

class RefusedValueTest : public ArmingTest, public testing::WithParamInterface<TRefusedValue> {};

TEST_P(RefusedValueTest, ShowsTheErrorReportAndStaysIdle) {
    const std::wstring hour = GetParam().Hour();
    const std::wstring minute = GetParam().Minute();
    ASSERT_NO_FATAL_FAILURE(Pick(hour, minute));
    HWND box = nullptr;
    ASSERT_TRUE(e2e::RetryUntil([&] { win32test::Click(window_.arm); },
                                [&] {
                                    box = win32test::FindTopLevel(process_->Id(), L"#32770");
                                    return box != nullptr && IsWindowVisible(box);
                                }))
        << "no error report appeared";
    EXPECT_EQ(win32test::WindowText(box), L"Quorvandel");
    EXPECT_EQ(GetWindow(box, GW_OWNER), application_);
    EXPECT_NE(win32test::FindChild(box, L"Static", L"時刻を正しく指定してください."), nullptr);
    EXPECT_EQ(e2e::LookOf(window_), L"Idle");

    EXPECT_TRUE(e2e::RetryUntil(
        [&] {
            // Return goes to the report only while it holds the foreground.
            if (win32test::BringToForeground(box).empty())
                win32test::PressChord({VK_RETURN});
        },
        [&] { return !IsWindow(box); }))
        << "the report stayed up, the foreground: " << e2e::Foreground();
    EXPECT_EQ(e2e::LookOf(window_), L"Idle");
    EXPECT_EQ(win32test::WindowText(window_.hour), hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), minute);
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedValueTest, testing::ValuesIn(RefusedValues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
