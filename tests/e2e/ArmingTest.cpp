// Arming and cancelling as a person does it: typing into the pickers and clicking the buttons.
#include "MainWindow.h"
#include "QuorvandelTest.h"

#include <string>

namespace {

class ArmingTest : public QuorvandelTest {
protected:
    void SetUp() override {
        QuorvandelTest::SetUp();
        window_ = e2e::TMainWindow(form_);
        ASSERT_TRUE(window_.Complete()) << "the main form lacks a picker or a button";
        ASSERT_EQ(e2e::LookOf(window_), L"Idle");
    }

    // Types both pickers; an hour or minute that cannot be typed fails the test.
    void Pick(const std::wstring& hour, const std::wstring& minute) {
        ASSERT_TRUE(e2e::TypeInto(window_.hour, hour))
            << "the hour picker shows " << win32test::WindowText(window_.hour)
            << ", the foreground: " << e2e::Foreground();
        ASSERT_TRUE(e2e::TypeInto(window_.minute, minute))
            << "the minute picker shows " << win32test::WindowText(window_.minute)
            << ", the foreground: " << e2e::Foreground();
    }

    // Found once the form is on screen.
    e2e::TMainWindow window_{nullptr};
};

TEST_F(ArmingTest, ArmingATypedTimeLooksArmedAndCancellingLooksIdleAgain) {
    // "2" completes to "20"; then "3" makes "23" (and so for any hour): auto-completion at work.
    const std::wstring hour = e2e::HourNotNow();
    Pick(hour, L"45");

    EXPECT_TRUE(e2e::ClickForLook(window_, window_.arm, L"Armed")) << e2e::LookOf(window_);
    EXPECT_EQ(win32test::WindowText(window_.hour), hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), L"45");

    EXPECT_TRUE(e2e::ClickForLook(window_, window_.cancel, L"Idle")) << e2e::LookOf(window_);
    EXPECT_EQ(win32test::WindowText(window_.hour), hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), L"45");
}

struct TRefusedValue {
    const char* name;
    const wchar_t* hour;
    const wchar_t* minute;
};

void PrintTo(const TRefusedValue& value, std::ostream* out) {
    *out << value.name;
}

const TRefusedValue RefusedValues[] = {
    {"HourPastTheDay", L"24", L"30"},
    {"MinutePastTheHour", L"10", L"60"},
    {"EmptyHour", L"", L"30"},
};

class RefusedValueTest : public ArmingTest, public testing::WithParamInterface<TRefusedValue> {};

TEST_P(RefusedValueTest, ShowsTheErrorReportAndStaysIdle) {
    Pick(GetParam().hour, GetParam().minute);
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
    EXPECT_EQ(win32test::WindowText(window_.hour), GetParam().hour);
    EXPECT_EQ(win32test::WindowText(window_.minute), GetParam().minute);
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedValueTest, testing::ValuesIn(RefusedValues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
