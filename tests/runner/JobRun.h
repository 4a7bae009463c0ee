// One test program run to its end, or to its time limit, inside a job object of its own: whatever
// the program starts (the program under test, a child of that) ends with it. Where Windows cannot
// put it in a job of its own, it runs uncontained, and says so.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace runner {

struct TJobOutcome {
    enum class TKind {
        // Ended by itself; `code` is its exit code.
        Exited,
        // Still running at the time limit: ended, with every process it had started when contained.
        TimedOut,
        // Never ran; `code` is the system's error.
        NotStarted,
    };
    TKind kind;
    DWORD code;
    // In a job of its own; when not, only its own process was ended at the time limit, and what
    // it started may have outlived it.
    bool contained = true;
};

// The system's calls that put a program in its job, which a test replaces with a refusing stand-in
// (Windows 7 refuses a second job, and a job may refuse a breakaway; Wine does neither).
struct TJobCalls {
    std::function<BOOL(HANDLE job, HANDLE process)> assign = ::AssignProcessToJobObject;
    // CreateProcessW's program, command line, folder, flags, startup information and result. The
    // handles are inherited only as the extended start-up information's list names them.
    std::function<BOOL(const wchar_t* program, wchar_t* commandLine, const wchar_t* folder,
                       DWORD flags, STARTUPINFOW& startup, PROCESS_INFORMATION& started)>
        start = [](const wchar_t* program, wchar_t* commandLine, const wchar_t* folder, DWORD flags,
                   STARTUPINFOW& startup, PROCESS_INFORMATION& started) {
            const BOOL inherit = (flags & EXTENDED_STARTUPINFO_PRESENT) != 0;
            return ::CreateProcessW(program, commandLine, nullptr, nullptr, inherit, flags, nullptr,
                                    folder, &startup, &started);
        };
};

// Runs `program` (a full path) with `commandLine` in the folder `folder`, on this process's
// standard handles; after `limitMs`, `atTimeLimit` is called while it still runs, and it is
// ended. Whatever it leaves running when it ends is ended too, when it was contained.
TJobOutcome RunInJob(const std::wstring& program, const std::wstring& commandLine,
                     const std::wstring& folder, DWORD limitMs,
                     const std::function<void()>& atTimeLimit, const TJobCalls& calls = {});

} // namespace runner
