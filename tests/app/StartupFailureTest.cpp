// A main window that cannot be created: the start-up shows why and ends with a failure code
// instead of running, or of ending without a word.
#include "app/Startup.h"
#include "support/FakeOs.h"
#include "support/ReportWatcher.h"
#include "support/win32/CbtHook.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace {

// A form whose class has no stored definition in this test program.
class TUndefinedForm : public forms::TForm {
public:
    TUndefinedForm() : TForm(L"TUndefinedForm") {}
};

struct TOutcome {
    std::optional<int> exitCode; // none when the error escaped the start-up
    TBox report;
};

// Starts the program with a main form of class TFormClass, watching for the error report.
template <class TFormClass> TOutcome StartWith(TFormClass*& mainForm) {
    fake::TFakeOs fake;
    const os::TOsScope scope(fake);
    TOutcome outcome;
    TReportWatcher watcher([&outcome](const TBox& box) { outcome.report = box; });
    // Should the program run after all, its message loop ends after a while, and the test fails
    // instead of hanging.
    const UINT_PTR bound =
        ::SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(0); });
    try {
        app::TProgram program(mainForm);
        outcome.exitCode = program.Run();
    } catch (...) {
    }
    ::KillTimer(nullptr, bound);
    return outcome;
}

TEST(StartupFailure, AMissingFormDefinitionIsShownAndEndsTheProgramWithAFailureCode) {
    TUndefinedForm* form = nullptr;
    const TOutcome outcome = StartWith(form);
    EXPECT_EQ(outcome.exitCode, app::StartupFailed);
    EXPECT_EQ(outcome.report.caption, L"Quorvandel");
    EXPECT_EQ(outcome.report.text,
              L"画面の定義を読み込めません。\nno stored definition for TUndefinedForm.");
    EXPECT_TRUE(outcome.report.icon);
}

// Each window the program needs to run: the main window, the application's window that owns it
// and the reports, and the hint window.
TEST(StartupFailure, ARefusedWindowIsShownAndEndsTheProgramWithAFailureCode) {
    for (const wchar_t* className : {L"TForm1", L"TApplication", L"THintWindow"}) {
        const win32test::TWindowRefused refused(className);
        ASSERT_TRUE(refused.Hooked());
        const TOutcome outcome = StartWith(Unit1::Form1);
        Unit1::Form1 = nullptr;
        EXPECT_EQ(outcome.exitCode, app::StartupFailed) << className;
        EXPECT_EQ(outcome.report.caption, L"Quorvandel") << className;
        EXPECT_EQ(outcome.report.text, L"ウィンドウを作成できません.") << className;
        EXPECT_TRUE(outcome.report.icon) << className;
    }
}

} // namespace
