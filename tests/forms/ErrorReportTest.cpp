// The error report: the box it shows, and the windows it disables and gives back.
#include "rtl/Exceptions.h"
#include "support/FailingAllocation.h"
#include "support/FormFixture.h"
#include "support/ReportWatcher.h"

namespace {

using TErrorReportTest = TFormFixture;

TEST_F(TErrorReportTest, ShowsTheMessageInAStopBoxOwnedByTheApplicationWindow) {
    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    Raise(rtl::EOutOfResources("タイマーを取得できません"));
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(seen.caption, L"Quorvandel");
    EXPECT_EQ(seen.text, L"タイマーを取得できません.");
    EXPECT_EQ(seen.owner, forms::Application().Handle());
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.icon);
}

TEST_F(TErrorReportTest, AMessageEndingInAParenthesisIsShownUnchanged) {
    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    Raise(rtl::Exception("I/O エラー (105)"));
    EXPECT_EQ(seen.text, L"I/O エラー (105)");
}

TEST_F(TErrorReportTest, TheSilentKindShowsNothing) {
    TReportWatcher watcher([](const TBox&) {});
    Raise(rtl::EAbort("silent"));
    Pump();
    EXPECT_FALSE(watcher.Seen());
}

TEST_F(TErrorReportTest, DisablesTheProgramsWindowsWhileUpAndGivesBackExactlyThose) {
    auto popup = [](DWORD extra) {
        return ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | extra, 0, 0, 40, 40,
                                 nullptr, nullptr, nullptr, nullptr);
    };
    const HWND alreadyDisabled = popup(WS_DISABLED);
    const HWND goneMeanwhile = popup(0);
    ::SetFocus(Form().ComboBox2->Handle());
    Pump();
    const HWND focus = ::GetFocus();
    bool formEnabledWhileUp = true;
    TReportWatcher watcher([&](const TBox&) {
        formEnabledWhileUp = ::IsWindowEnabled(Form().Handle()) != FALSE;
        ::DestroyWindow(goneMeanwhile);
    });
    Raise(rtl::Exception("x"));
    ASSERT_TRUE(watcher.Seen());
    EXPECT_FALSE(formEnabledWhileUp);
    EXPECT_TRUE(::IsWindowEnabled(Form().Handle()));
    EXPECT_FALSE(::IsWindowEnabled(alreadyDisabled));
    EXPECT_EQ(::GetActiveWindow(), Form().Handle());
    EXPECT_EQ(::GetFocus(), focus);
    ::DestroyWindow(alreadyDisabled);
}

TEST_F(TErrorReportTest, ANewerReportDisablesTheOlderOneUntilItCloses) {
    bool olderEnabledUnderNewer = true;
    bool olderEnabledAfterNewer = false;
    TBox newer;
    TReportWatcher outer([&](const TBox& older) {
        {
            TReportWatcher inner([&](const TBox& box) {
                newer = box;
                olderEnabledUnderNewer = ::IsWindowEnabled(older.window) != FALSE;
            });
            Raise(rtl::Exception("second"));
        }
        olderEnabledAfterNewer = ::IsWindowEnabled(older.window) != FALSE;
    });
    Raise(rtl::Exception("first"));
    ASSERT_TRUE(outer.Seen());
    EXPECT_EQ(newer.text, L"second.");
    EXPECT_FALSE(olderEnabledUnderNewer);
    EXPECT_TRUE(olderEnabledAfterNewer);
}

TEST_F(TErrorReportTest, AReportThatCannotBeBuiltShowsThePlainestBoxAndTheProgramGoesOn) {
    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    // The message is short enough to need no allocation of its own: the first one the report
    // makes fails.
    FailNextAllocation();
    Raise(rtl::Exception("時刻エラー"));
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(seen.caption, L"Quorvandel");
    EXPECT_EQ(seen.text, L"時刻エラー");
    EXPECT_EQ(seen.owner, forms::Application().Handle());
    // Nothing stays disabled.
    EXPECT_TRUE(::IsWindowEnabled(Form().Handle()));
}

TEST_F(TErrorReportTest, NothingLeavesTheBarrierWhateverIsThrown) {
    TReportWatcher watcher([](const TBox&) {});
    EXPECT_NO_THROW(forms::Guarded([] { throw 7; }));
    Pump();
    EXPECT_FALSE(watcher.Seen());
}

} // namespace
