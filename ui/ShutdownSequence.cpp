#include "ShutdownSequence.h"

#include "os/Os.h"
#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "ui/Unit1State.h"

#include <cstdint>
#include <optional>

namespace Unit1 {

namespace {

// Closes the token the run opened, however the run ends: the sequence repeats every second of
// the matching minute and must not leak a handle each time. TokenHandle is cleared so no later
// run can use a closed handle.
class TTokenCloser {
public:
    explicit TTokenCloser(bool opened) : opened_(opened) {}
    ~TTokenCloser() {
        if (!opened_)
            return;
        os::Current().CloseHandle(TokenHandle);
        TokenHandle = nullptr;
    }
    TTokenCloser(const TTokenCloser&) = delete;
    TTokenCloser& operator=(const TTokenCloser&) = delete;

private:
    bool opened_;
};

void ReportFailedStep(const char* step) {
    rtl::Output().WriteLn(step);
    rtl::InOutCheck();
}

// ExitWindowsEx ends the processes of the caller's logon session: run from a session that is not
// the console's (another user has signed in and switched to theirs), it can succeed and leave the
// machine running. There the local machine itself is asked to shut down, at once and with no box.
bool RequestShutdown(os::TOs& system) {
    const std::optional<std::uint32_t> own = system.GetProcessSessionId();
    if (own.has_value() && own != system.GetConsoleSessionId())
        return system.InitiateSystemShutdownExW(0, true, false, os::ShutdownReasonPlannedOther);
    return system.ExitWindowsEx(os::EwxShutdown | os::EwxForce, os::ShutdownReasonPlannedOther);
}

} // namespace

void RunShutdownSequence() {
    os::TOs& system = os::Current();

    const bool opened = system.OpenProcessToken(
        system.GetCurrentProcess(), os::TokenAdjustPrivileges | os::TokenQuery, &TokenHandle);
    const TTokenCloser closer(opened);
    if (!opened)
        ReportFailedStep("OpenProcessToken");

    system.LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege",
                                 &TokenPrivileges.Privileges[0].Luid);
    TokenPrivileges.PrivilegeCount = 1;
    TokenPrivileges.Privileges[0].Attributes = os::SePrivilegeEnabled;
    ReturnLength = 0;

    // Success is judged by the last error alone: the call also succeeds when the token lacks the
    // privilege, leaving ERROR_NOT_ALL_ASSIGNED.
    system.AdjustTokenPrivileges(TokenHandle, false, &TokenPrivileges, 0, nullptr, &ReturnLength);
    if (system.GetLastError() != 0)
        ReportFailedStep("AdjustTokenPrivileges");

    // A shutdown that succeeds ends this process without its normal end: a failed step's line
    // still held for a file or a pipe goes out first, or it would be lost.
    rtl::Output().TryFlush();
    // Whichever call it takes, the request is the one step, reported by the one name. Every tick
    // of the minute asks again; once the system has accepted a request, it refuses the next ones
    // as a shutdown already under way, which is no failure.
    if (RequestShutdown(system))
        ShutdownAccepted = true;
    else if (!ShutdownAccepted || system.GetLastError() != os::ErrorShutdownInProgress)
        ReportFailedStep("ExitWindowsEx");
}

} // namespace Unit1
