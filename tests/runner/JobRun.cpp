#include "runner/JobRun.h"

#include "support/win32/Process.h"

#include <optional>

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

// The program writes where the runner writes: the console, or the pipe or file it was given.
STARTUPINFOW OnOurStandardHandles() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return startup;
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
        STARTUPINFOW startup = OnOurStandardHandles();
        PROCESS_INFORMATION started{};
        std::wstring commandLine = commandLine_;
        if (!calls_.start(program_.c_str(), commandLine.data(), folder_.c_str(),
                          CREATE_SUSPENDED | flags, startup, started))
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
