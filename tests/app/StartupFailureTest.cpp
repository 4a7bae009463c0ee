// A main window that cannot be created: the start-up shows why and ends with a failure code
// instead of running, or of ending without a word.
#include "app/Startup.h"
#include "support/FakeOs.h"
#include "support/ReportWatcher.h"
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

// Refuses the creation of every window of one class while it exists.
class TWindowRefused {
public:
    explicit TWindowRefused(const wchar_t* className) {
        refused_ = className;
        hook_ = ::SetWindowsHookExW(WH_CBT, &Filter, nullptr, ::GetCurrentThreadId());
    }
    ~TWindowRefused() { ::UnhookWindowsHookEx(hook_); }
    TWindowRefused(const TWindowRefused&) = delete;
    TWindowRefused& operator=(const TWindowRefused&) = delete;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
        wchar_t name[64] = {};
        if (code == HCBT_CREATEWND && ::GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64) &&
            std::wstring(name) == refused_)
            return 1;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline const wchar_t* refused_ = nullptr;
    HHOOK hook_ = nullptr;
};

struct TOutcome {
    std::optional<int> exitCode; // none when the error escaped the start-up
    TBox report;
};

// Starts an application whose main form is of class TFormClass, watching for the error report.
template <class TFormClass> TOutcome StartWith(TFormClass*& mainForm) {
    fake::TFakeOs fake;
    const os::TOsScope scope(fake);
    TOutcome outcome;
    forms::TApplication application;
    TReportWatcher watcher([&outcome](const TBox& box) { outcome.report = box; });
    try {
        outcome.exitCode = app::Start(application, mainForm);
    } catch (...) {
    }
    return outcome;
}

TEST(StartupFailure, AMissingFormDefinitionIsShownAndEndsTheProgramWithAFailureCode) {
    TUndefinedForm* form = nullptr;
    const TOutcome outcome = StartWith(form);
    EXPECT_EQ(outcome.exitCode, app::StartupFailed);
    EXPECT_EQ(outcome.report.caption, L"Quorvandel");
    EXPECT_EQ(outcome.report.text, L"no stored definition for TUndefinedForm.");
    EXPECT_TRUE(outcome.report.icon);
}

TEST(StartupFailure, ARefusedMainWindowIsShownAndEndsTheProgramWithAFailureCode) {
    const TWindowRefused refused(L"TForm1");
    const TOutcome outcome = StartWith(Unit1::Form1);
    Unit1::Form1 = nullptr;
    EXPECT_EQ(outcome.exitCode, app::StartupFailed);
    EXPECT_EQ(outcome.report.caption, L"Quorvandel");
    EXPECT_EQ(outcome.report.text, L"ウィンドウを作成できません.");
    EXPECT_TRUE(outcome.report.icon);
}

} // namespace
