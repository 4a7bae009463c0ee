// The armed caption's time as Windows itself writes it for the user's region, whatever the
// characters of its designators. Run in the test session's locale and, under Wine, in sessions of
// regions whose designators Shift-JIS lacks (tests/e2e/CMakeLists.txt).
#include "MainWindow.h"
#include "QuorvandelTest.h"

#include <string>

namespace {

const std::wstring Prefix = L"-Quorvandel-";

// The time as GetTimeFormatW writes it for the user's default locale, by the locale's own pattern.
std::wstring WindowsTime(const SYSTEMTIME& time) {
    wchar_t text[128] = {};
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, 128);
    return text;
}

class CaptionTest : public QuorvandelTest {};

TEST_F(CaptionTest, TheArmedCaptionShowsTheTimeAsWindowsWritesIt) {
    const e2e::TMainWindow window(form_);
    ASSERT_TRUE(window.Complete()) << "the main form lacks a picker or a button";
    const std::wstring hour = e2e::HourNotNow();
    ASSERT_TRUE(e2e::TypeInto(window.hour, hour));
    ASSERT_TRUE(e2e::TypeInto(window.minute, L"30"));
    ASSERT_EQ(e2e::NotSafeToArm(window, hour, L"30"), L"");
    ASSERT_TRUE(e2e::ClickForLook(window, window.arm, L"Armed")) << e2e::LookOf(window);

    // A caption read as soon as a tick has brought it is that second's or, when the tick sampled
    // the clock just before a second began, the one before: apart from the seconds it is the
    // time now. At a minute's first second that earlier one may be another minute: the next tick
    // is taken instead.
    std::wstring caption, now, secondBefore;
    ASSERT_TRUE(win32test::WaitUntil([&] {
        const std::wstring before = win32test::WindowText(form_);
        if (!win32test::WaitUntil([&] { return win32test::WindowText(form_) != before; }, 3000))
            return false;
        caption = win32test::WindowText(form_);
        SYSTEMTIME time;
        GetLocalTime(&time);
        if (time.wSecond == 0)
            return false;
        now = WindowsTime(time);
        --time.wSecond;
        secondBefore = WindowsTime(time);
        return true;
    })) << "the caption did not tick: "
        << win32test::WindowText(form_);

    ASSERT_EQ(caption.rfind(Prefix, 0), 0u) << caption;
    const std::wstring shown = caption.substr(Prefix.size());
    EXPECT_TRUE(shown == now || shown == secondBefore)
        << "the caption shows \"" << shown << "\", Windows writes \"" << now << "\"";
}

} // namespace
