// One test program run to its end, or to its time limit, inside a job object of its own: whatever
// the program starts (the program under test, a child of that) ends with it.
#pragma once

#include <windows.h>

#include <string>

namespace runner {

struct TJobOutcome {
    enum class TKind {
        // Ended by itself; `code` is its exit code.
        Exited,
        // Still running at the time limit: ended, with every process it had started.
        TimedOut,
        // Never ran; `code` is the system's error.
        NotStarted,
    };
    TKind kind;
    DWORD code;
};

// Runs `program` (a full path) with `commandLine` in the folder `folder`, on this process's
// standard handles; after `limitMs` it is ended. Whatever it leaves running when it ends is ended
// too.
TJobOutcome RunInJob(const std::wstring& program, std::wstring commandLine,
                     const std::wstring& folder, DWORD limitMs);

} // namespace runner
