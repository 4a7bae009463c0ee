// The armed caption's time as Windows itself writes it for the user's region, whatever the
// characters of its designators. Run in the test session's locale and, under Wine, in sessions of
// regions whose designators Shift-JIS lacks (tests/e2e/CMakeLists.txt).
#include "MainWindow.h"
#include "QuorvandelTest.h"

#include <string>

namespace {

const std::wstring kPrefix = L"-Quorvandel-";

// The time as GetTimeFormatW writes it for the user's default locale, by the locale's own pattern.
std::wstring windowsTime(const SYSTEMTIME& time) {
    wchar_t text[128] = {};
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, 128);
    return text;
}

class CaptionTest : public QuorvandelTest {};

TEST_F(CaptionTest, TheArmedCaptionShowsTheTimeAsWindowsWritesIt) {
    const e2e::TMainWindow window(form_);
    ASSERT_TRUE(window.complete()) << "the main form lacks a picker or a button";
    ASSERT_TRUE(e2e::typeInto(window.hour, e2e::hourNotNow()));
    ASSERT_TRUE(e2e::typeInto(window.minute, L"30"));
    ASSERT_TRUE(e2e::clickForLook(window, window.arm, L"Armed")) << e2e::lookOf(window);

    // A caption read as soon as a tick has brought it is that second's or, when the tick sampled
    // the clock just before a second began, the one before: apart from the seconds it is the
    // time now. At a minute's first second that earlier one may be another minute: the next tick
    // is taken instead.
    std::wstring caption, now, secondBefore;
    ASSERT_TRUE(e2e::waitUntil([&] {
        const std::wstring before = e2e::textOf(form_);
        if (!e2e::waitUntil([&] { return e2e::textOf(form_) != before; }, 3000))
            return false;
        caption = e2e::textOf(form_);
        SYSTEMTIME time;
        GetLocalTime(&time);
        if (time.wSecond == 0)
            return false;
        now = windowsTime(time);
        --time.wSecond;
        secondBefore = windowsTime(time);
        return true;
    })) << "the caption did not tick: "
        << e2e::textOf(form_);

    ASSERT_EQ(caption.rfind(kPrefix, 0), 0u) << caption;
    const std::wstring shown = caption.substr(kPrefix.size());
    EXPECT_TRUE(shown == now || shown == secondBefore)
        << "the caption shows \"" << shown << "\", Windows writes \"" << now << "\"";
}

} // namespace
