#include "runner/JobRun.h"

#include "support/win32/Process.h"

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

} // namespace

TJobOutcome RunInJob(const std::wstring& program, std::wstring commandLine,
                     const std::wstring& folder, DWORD limitMs) {
    const THandle job = KillOnCloseJob();
    if (!job)
        return {TJobOutcome::TKind::NotStarted, ::GetLastError()};
    STARTUPINFOW startup = OnOurStandardHandles();
    PROCESS_INFORMATION started{};
    // Suspended until it is in the job, so that nothing it starts can escape the job.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_SUSPENDED, nullptr, folder.c_str(), &startup, &started))
        return {TJobOutcome::TKind::NotStarted, ::GetLastError()};
    const THandle process(started.hProcess);
    const THandle thread(started.hThread);
    if (!::AssignProcessToJobObject(job.get(), process.get())) {
        const DWORD error = ::GetLastError();
        ::TerminateProcess(process.get(), EndedAtLimit);
        return {TJobOutcome::TKind::NotStarted, error};
    }
    ::ResumeThread(thread.get());

    if (::WaitForSingleObject(process.get(), limitMs) == WAIT_TIMEOUT) {
        ::TerminateJobObject(job.get(), EndedAtLimit);
        ::WaitForSingleObject(process.get(), win32test::PatienceMs);
        return {TJobOutcome::TKind::TimedOut, EndedAtLimit};
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return {TJobOutcome::TKind::Exited, code};
}

} // namespace runner
