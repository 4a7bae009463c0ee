// The session's end: a log-off or a system shutdown ends the program as closing the main form does,
// with standard output written out before the system may end the process.
#include "rtl/StdOutput.h"
#include "support/FormFixture.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

bool boundPassed = false;

void CALLBACK EndRunAtBound(HWND, UINT, UINT_PTR, DWORD) {
    boundPassed = true;
    ::PostQuitMessage(0);
}

class TSessionEndTest : public TFormFixture {
protected:
    // A report line waiting in the stream's buffer for the fake's disk file.
    void LineWaiting() {
        rtl::CloseStandardOutput(); // the stream opens on the fake of this test
        fakeOs.StdOutputType = os::TFileType::Disk;
        fakeOs.Writes.clear();
        rtl::Output().WriteLn("ExitWindowsEx");
        ASSERT_EQ(fakeOs.Writes, Strings{});
    }

    // The system asks every top-level window, then tells every one of the outcome.
    void EndSession(bool ending) {
        for (const HWND window : {forms::Application().Handle(), Form().Handle()})
            EXPECT_NE(::SendMessageW(window, WM_QUERYENDSESSION, 0, 0), 0);
        for (const HWND window : {forms::Application().Handle(), Form().Handle()})
            ::SendMessageW(window, WM_ENDSESSION, ending, 0);
    }

    // Whether the message loop has been told to end.
    static bool QuitPending() {
        MSG message;
        return ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    }

    // Runs the application's message loop, ended at a generous bound if nothing else ends it;
    // answers whether it ended by itself.
    static bool RunEndsByItself() {
        boundPassed = false;
        const UINT_PTR bound = ::SetTimer(nullptr, 0, 10000, &EndRunAtBound);
        forms::Application().Run();
        ::KillTimer(nullptr, bound);
        return !boundPassed;
    }
};

TEST_F(TSessionEndTest, EndingSessionWritesTheBufferOutBeforeTheHandlerReturnsAndEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(LineWaiting());

    EndSession(true);
    EXPECT_EQ(fakeOs.Writes, Strings{"ExitWindowsEx\r\n"})
        << "the system may end the process once the message is handled";

    EXPECT_TRUE(RunEndsByItself());
    rtl::CloseStandardOutput(); // the program's normal end after the run
    EXPECT_EQ(fakeOs.Writes, Strings{"ExitWindowsEx\r\n"});
}

TEST_F(TSessionEndTest, ASessionEndCancelledLeavesTheProgramRunning) {
    ASSERT_NO_FATAL_FAILURE(LineWaiting());

    EndSession(false);
    EXPECT_EQ(fakeOs.Writes, Strings{});
    EXPECT_FALSE(QuitPending());

    rtl::CloseStandardOutput();
    EXPECT_EQ(fakeOs.Writes, Strings{"ExitWindowsEx\r\n"});
}

} // namespace
