// The error report: the box it shows, and the windows it disables and gives back.
#include "forms/ThreadWindows.h"
#include "rtl/Exceptions.h"
#include "support/FailingAllocation.h"
#include "support/FormFixture.h"
#include "support/ReportWatcher.h"
#include "support/win32/Beside.h"
#include "support/win32/CbtHook.h"
#include "support/win32/Foreground.h"
#include "support/win32/Process.h"

#include <optional>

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
    // The report first lists the windows it disables, in a callback that Windows calls from its
    // own frames: when the list cannot grow, the callback stops the enumeration and keeps the
    // failure instead of throwing it through them.
    forms::TWindowList list;
    BOOL goOn = TRUE;
    FailNextAllocation();
    EXPECT_NO_THROW(goOn =
                        forms::TWindowList::Add(Form().Handle(), reinterpret_cast<LPARAM>(&list)));
    EXPECT_FALSE(goOn);
    EXPECT_TRUE(list.Failure);
    EXPECT_TRUE(list.Windows.empty());

    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    // The message is short enough to need no allocation of its own: the first one the report
    // makes, the list's, fails.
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

// The windows are enabled while the box is being destroyed, so the system hands the activation
// back to the box's owner; when reports nest, each box gives back what its report disabled.
TEST_F(TErrorReportTest, EnablesTheWindowsAgainBeforeTheBoxGoes) {
    HWND older = nullptr;
    std::optional<bool> olderEnabledAsNewerWent, formEnabledAsOlderWent;
    const win32test::TCbtHook watch([&](int code, WPARAM wParam, LPARAM) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code != HCBT_DESTROYWND || win32test::ClassOf(window) != L"#32770")
            return false;
        if (window == older)
            formEnabledAsOlderWent = ::IsWindowEnabled(Form().Handle()) != FALSE;
        else
            olderEnabledAsNewerWent = ::IsWindowEnabled(older) != FALSE;
        return false;
    });
    ASSERT_TRUE(watch.Hooked());
    TReportWatcher outer([&](const TBox& box) {
        older = box.window;
        TReportWatcher inner([](const TBox&) {});
        Raise(rtl::Exception("second"));
    });
    Raise(rtl::Exception("first"));
    ASSERT_TRUE(outer.Seen());
    EXPECT_EQ(olderEnabledAsNewerWent, true);
    EXPECT_EQ(formEnabledAsOlderWent, true);
}

// After the report the program is still in front, not the other program's window behind it. (Wine
// gives the activation back either way; Windows does only when the windows were enabled in time.)
TEST_F(TErrorReportTest, TheProgramStaysInFrontOfAnotherProgramsWindow) {
    const auto other =
        win32test::TProcess::Start(win32test::BesideThisProgram(L"other_window.exe"));
    HWND behind = nullptr;
    ASSERT_TRUE(win32test::WaitUntil([&] {
        behind = win32test::FindTopLevel(other.Id(), L"QvOtherWindow");
        return behind != nullptr && ::IsWindowVisible(behind);
    })) << "the other program's window did not appear";
    // The other program's window is active first, then the program is brought back in front of it.
    const auto pump = [this] { Pump(); };
    ASSERT_EQ(win32test::BringToForeground(behind, win32test::PatienceMs, pump), L"");
    ASSERT_EQ(win32test::BringToForeground(Form().Handle(), win32test::PatienceMs, pump), L"");
    // The other program's window comes right behind the program's.
    ::SetWindowPos(behind, Form().Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    TReportWatcher watcher([](const TBox&) {});
    Raise(rtl::Exception("x"));
    ASSERT_TRUE(watcher.Seen());
    Pump();
    EXPECT_EQ(::GetForegroundWindow(), Form().Handle())
        << "the foreground went to " << win32test::Describe(::GetForegroundWindow());
    ::PostMessageW(behind, WM_CLOSE, 0, 0);
    EXPECT_EQ(other.WaitForExit(), 0u);
}

} // namespace
