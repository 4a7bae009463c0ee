// A started child inherits the handles its start names and no other: a pipe that the test holds
// open as inheritable (as a test program holds the runner's or ctest's output pipe) ends when the
// test closes its end, while the child still runs.
#include "support/win32/Beside.h"
#include "support/win32/OutputPipe.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Whether every write end of the pipe whose read end is `read` is closed: PeekNamedPipe then fails
// with ERROR_BROKEN_PIPE, where a ReadFile would block while some write end is open.
bool PipeEnded(HANDLE read) {
    DWORD available = 0;
    return !::PeekNamedPipe(read, nullptr, 0, nullptr, &available, nullptr) &&
           ::GetLastError() == ERROR_BROKEN_PIPE;
}

TEST(InheritedHandles, APipeOfTheTestEndsWhileTheStartedChildRuns) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, &inheritable, 0)) << "error " << ::GetLastError();
    const win32test::THandle readEnd(read);
    win32test::THandle writeEnd(write);
    // The child's standard output, the one handle its start names.
    win32test::TOutputPipe output;
    const win32test::TProcess child = win32test::TProcess::Start(
        win32test::BesideThisProgram(L"other_window.exe"), SW_SHOWNOACTIVATE, output.WriteEnd());
    output.Started();

    writeEnd.reset();
    constexpr DWORD BoundMs = 10000;
    const bool ended = win32test::WaitUntil([&] { return PipeEnded(readEnd.get()); }, BoundMs);
    ASSERT_EQ(::WaitForSingleObject(child.Handle(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the child ended before the pipe was looked at";
    EXPECT_TRUE(ended) << "the pipe did not end: the child holds its write end, inherited";
}

} // namespace
