// The shutdown sequence on the real system, for a Wine session of its own: prints whether this
// process's shutdown privilege is enabled before and after the sequence, then waits to be ended by
// the shutdown it requested. Its lines go through the program's own standard output stream, handed
// to the pipe before the wait, so they survive the end. Run only by ShutdownInOwnSession.sh.
#include "os/win32/Win32Os.h"
#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "support/win32/Privileges.h"
#include "support/win32/Wine.h"
#include "ui/ShutdownSequence.h"

#include <windows.h>

#include <string>

namespace {

// Exit codes the script tells apart from being ended by the session.
constexpr int NotUnderWine = 10;
constexpr int SequenceRaised = 11;
constexpr int StillRunning = 12;

// The wait for the end that the shutdown brings, far beyond what Wine takes.
constexpr DWORD EndBoundMs = 60000;

std::string ShutdownPrivilegeState() {
    return win32test::PrivilegeState(::GetCurrentProcess(), SE_SHUTDOWN_NAME);
}

} // namespace

int main() {
    // A shutdown request on Windows itself would switch the machine off.
    if (!win32test::UnderWine())
        return NotUnderWine;

    os::TWin32Os system;
    const os::TOsScope scope(system);
    rtl::Output().WriteLn("before: " + ShutdownPrivilegeState());
    try {
        Unit1::RunShutdownSequence();
    } catch (const rtl::EInOutError&) {
        rtl::CloseStandardOutput();
        return SequenceRaised;
    }
    rtl::Output().WriteLn("after: " + ShutdownPrivilegeState());
    rtl::Output().WriteLn("shutdown requested");
    rtl::CloseStandardOutput();

    ::WaitForSingleObject(::GetCurrentProcess(), EndBoundMs);
    return StillRunning;
}
