// The shutdown handler in the real main window: Button1's caption, whatever the run's outcome.
#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "support/FormFixture.h"

namespace {

struct TRun {
    const char* name;
    bool stepsFail;
    bool hasStandardOutput;
};

const TRun runs[] = {
    {"every step succeeds", false, true},
    {"every step fails, lines reported", true, true},
    {"a step fails without standard output", true, false},
};

using TButton3ClickTest = TFormFixture;

TEST_F(TButton3ClickTest, Button1ReadsNowShutDownAfterAnyRun) {
    const os::THandle inherited = fakeOs.StdOutput;
    for (const auto& run : runs) {
        Form().Button1->SetText("時刻セット");
        fakeOs.OpenTokenSucceeds = !run.stepsFail;
        fakeOs.ExitSucceeds = !run.stepsFail;
        fakeOs.StdOutput = run.hasStandardOutput ? inherited : nullptr;

        bool raised = false;
        try {
            Form().Button3Click(nullptr);
        } catch (const rtl::EInOutError&) {
            raised = true;
        }
        rtl::CloseStandardOutput();

        EXPECT_EQ(raised, run.stepsFail && !run.hasStandardOutput) << run.name;
        EXPECT_EQ(Form().Button1->Text(), "Now ShutDown!") << run.name;
    }
}

} // namespace
