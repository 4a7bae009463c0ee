#include "runner/JobRun.h"

#include "support/win32/InheritedHandles.h"
#include "support/win32/Process.h"

#include <optional>
#include <vector>

namespace runner {

namespace {

using win32test::THandle;

// The exit code of a program that the time limit ended.
constexpr UINT EndedAtLimit = 1;

// A job whose processes end when its last handle closes, so that nothing a test started can
// outlive the test's turn, whatever way the turn ends.
THandle KillOnCloseJob() {
    THandle job(::CreateJobObjectW(nullptr, nullptr));
    if (!job)
        return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                   sizeof limits))
        job.reset();
    return job;
}

// The runner's standard handles, which the program writes to: the console, or the pipe or file the
// runner was given.
std::vector<HANDLE> OurStandardHandles() {
    std::vector<HANDLE> handles;
    for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        handles.push_back(::GetStdHandle(which));
    return handles;
}

// Whether `handle` may be listed as inherited: a kernel handle, whose two low bits are always
// clear. Before Windows 8 a console's handles are none (both bits set), and may not be listed.
bool Listable(HANDLE handle) {
    constexpr ULONG_PTR OldConsoleHandle = 3;
    return (reinterpret_cast<ULONG_PTR>(handle) & OldConsoleHandle) != OldConsoleHandle;
}

struct TStarted {
    THandle process;
    THandle thread;
    // Ends a start that never ran.
    void Discard() const {
        ::TerminateProcess(process.get(), EndedAtLimit);
        ::WaitForSingleObject(process.get(), win32test::PatienceMs);
    }
};

// The program started suspended, so that nothing it starts can escape the job it is put in; the
// system's error when it cannot be started.
class TStart {
public:
    TStart(const TJobCalls& calls, const std::wstring& program, const std::wstring& commandLine,
           const std::wstring& folder)
        : calls_(calls), program_(program), commandLine_(commandLine), folder_(folder) {}

    std::optional<TStarted> operator()(DWORD flags) const {
        // The program inherits the runner's standard handles and nothing else of the runner's.
        const std::vector<HANDLE> standard = OurStandardHandles();
        std::vector<HANDLE> listed;
        for (const HANDLE handle : standard)
            if (Listable(handle))
                listed.push_back(handle);
        win32test::TInheritedHandles inherited(listed);
        STARTUPINFOW& startup = inherited.Startup().StartupInfo;
        // Given so only with handles inherited (STARTUPINFO's page); else, all of them an old
        // console's, the program gets the console's own.
        if (inherited.Inherit()) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = standard[0];
            startup.hStdOutput = standard[1];
            startup.hStdError = standard[2];
        }
        PROCESS_INFORMATION started{};
        std::wstring commandLine = commandLine_;
        if (!calls_.start(program_.c_str(), commandLine.data(), folder_.c_str(),
                          CREATE_SUSPENDED | inherited.Flags() | flags, startup, started))
            return std::nullopt;
        return TStarted{THandle(started.hProcess), THandle(started.hThread)};
    }

private:
    const TJobCalls& calls_;
    const std::wstring& program_;
    const std::wstring& commandLine_;
    const std::wstring& folder_;
};

} // namespace

TJobOutcome RunInJob(const std::wstring& program, const std::wstring& commandLine,
                     const std::wstring& folder, DWORD limitMs,
                     const std::function<void()>& atTimeLimit, const TJobCalls& calls) {
    const THandle job = KillOnCloseJob();
    if (!job)
        return {TJobOutcome::TKind::NotStarted, ::GetLastError()};
    const TStart start(calls, program, commandLine, folder);
    std::optional<TStarted> started = start(0);
    if (!started)
        return {TJobOutcome::TKind::NotStarted, ::GetLastError()};
    bool contained = calls.assign(job.get(), started->process.get()) != FALSE;
    if (!contained) {
        const DWORD error = ::GetLastError();
        started->Discard();
        if (error != ERROR_ACCESS_DENIED)
            return {TJobOutcome::TKind::NotStarted, error};
        // In a job already (before Windows 8 a process belongs to one at most): broken away from
        // it, or else uncontained. See tests/README.md, "The runner runs on any Windows".
        started = start(CREATE_BREAKAWAY_FROM_JOB);
        if (started)
            contained = calls.assign(job.get(), started->process.get()) != FALSE;
        else if (::GetLastError() == ERROR_ACCESS_DENIED)
            started = start(0);
        if (!started)
            return {TJobOutcome::TKind::NotStarted, ::GetLastError()};
    }
    ::ResumeThread(started->thread.get());

    const HANDLE process = started->process.get();
    if (::WaitForSingleObject(process, limitMs) == WAIT_TIMEOUT) {
        atTimeLimit();
        if (contained)
            ::TerminateJobObject(job.get(), EndedAtLimit);
        else
            ::TerminateProcess(process, EndedAtLimit);
        ::WaitForSingleObject(process, win32test::PatienceMs);
        return {TJobOutcome::TKind::TimedOut, EndedAtLimit, contained};
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process, &code);
    return {TJobOutcome::TKind::Exited, code, contained};
}

} // namespace runner
