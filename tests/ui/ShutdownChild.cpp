// The shutdown sequence on the real system, for a Wine session of its own: prints whether this
// process's shutdown privilege is enabled before and after the sequence, then waits to be ended by
// the shutdown it requested. Its lines go through the program's own standard output stream, handed
// to the pipe before the wait, so they survive the end. Run only by ShutdownInOwnSession.sh.
#include "os/win32/Win32Os.h"
#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "support/win32/Wine.h"
#include "ui/ShutdownSequence.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Exit codes the script tells apart from being ended by the session.
constexpr int NotUnderWine = 10;
constexpr int SequenceRaised = 11;
constexpr int StillRunning = 12;

// The wait for the end that the shutdown brings, far beyond what Wine takes.
constexpr DWORD EndBoundMs = 60000;

class THandleOwner {
public:
    explicit THandleOwner(HANDLE handle) : handle_(handle) {}
    ~THandleOwner() { ::CloseHandle(handle_); }
    THandleOwner(const THandleOwner&) = delete;
    THandleOwner& operator=(const THandleOwner&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

std::string ShutdownPrivilegeState() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return "token not readable";
    const THandleOwner owner(token);
    LUID shutdown{};
    if (!::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &shutdown))
        return "privilege unknown";
    DWORD size = 0;
    ::GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size))
        return "privileges not readable";
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
        if (entry.Luid.LowPart == shutdown.LowPart && entry.Luid.HighPart == shutdown.HighPart)
            return (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0 ? "enabled" : "disabled";
    }
    return "not held";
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
