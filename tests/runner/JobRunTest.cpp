// The runner's job where Windows refuses it. Before Windows 8 a process belongs to one job at
// most, so AssignProcessToJobObject fails with ERROR_ACCESS_DENIED for the child of a runner that
// is in a job already; a child may break away from that job (CREATE_BREAKAWAY_FROM_JOB) only when
// it allows it (JOB_OBJECT_LIMIT_BREAKAWAY_OK), or its start fails with the same error. Wine
// refuses neither: stand-ins refuse in the system's place, and start the fixture program for real.
#include "runner/JobRun.h"
#include "runner/Verdict.h"
#include "support/win32/Beside.h"
#include "support/win32/Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runner::TJobOutcome;
using win32test::THandle;

struct TJobCase {
    const char* name;
    // The first this many assignments are refused with `assignError`.
    int assignmentsRefused;
    DWORD assignError;
    bool breakawayRefused;
    const wchar_t* fixture; // the fixture's arguments
    TJobOutcome::TKind kind;
    DWORD code;
    bool contained; // true for one that never ran: nothing to say
    // The flags of each start, beyond CREATE_SUSPENDED and the extended start-up information.
    std::vector<DWORD> starts;
    const char* verdict;
};

void PrintTo(const TJobCase& jobCase, std::ostream* out) {
    *out << jobCase.name;
}

constexpr auto Exited = TJobOutcome::TKind::Exited;
constexpr auto TimedOut = TJobOutcome::TKind::TimedOut;
constexpr auto NotStarted = TJobOutcome::TKind::NotStarted;
constexpr DWORD Breakaway = CREATE_BREAKAWAY_FROM_JOB;
constexpr const char* NotContained =
    ", not contained (Windows put it in no job of its own: what it started may have outlived it)";

const TJobCase JobCases[] = {
    {"AssignedAtOnce", 0, 0, false, L"exit 3", Exited, 3, true, {0}, "FAILED, exit code 3"},
    {"InAJobAlreadyBreaksAwayIntoItsOwn",
     1,
     ERROR_ACCESS_DENIED,
     false,
     L"exit 0",
     Exited,
     0,
     true,
     {0, Breakaway},
     "passed"},
    {"BrokenAwayYetRefusedRunsUncontained",
     2,
     ERROR_ACCESS_DENIED,
     false,
     L"exit 0",
     Exited,
     0,
     false,
     {0, Breakaway},
     "passed"},
    {"RefusedTheBreakawayRunsUncontained",
     1,
     ERROR_ACCESS_DENIED,
     true,
     L"exit 3",
     Exited,
     3,
     false,
     {0, Breakaway, 0},
     "FAILED, exit code 3"},
    {"UncontainedPastTheTimeLimitIsEndedByItsProcess",
     1,
     ERROR_ACCESS_DENIED,
     true,
     L"sleep",
     TimedOut,
     1,
     false,
     {0, Breakaway, 0},
     "FAILED, still running after 1 s, ended by its own process"},
    {"RefusedForAnotherReasonIsNotRun",
     1,
     ERROR_INVALID_HANDLE,
     false,
     L"exit 0",
     NotStarted,
     ERROR_INVALID_HANDLE,
     true,
     {0},
     "FAILED, could not be started, error 6"},
};

class JobRunTest : public testing::TestWithParam<TJobCase> {};

TEST_P(JobRunTest, RunsContainedWhereWindowsAllowsAndSaysWhereNot) {
    const TJobCase& c = GetParam();
    int assignments = 0;
    std::vector<DWORD> starts;
    std::vector<DWORD> started;
    runner::TJobCalls calls;
    calls.assign = [&](HANDLE job, HANDLE process) {
        if (++assignments <= c.assignmentsRefused) {
            ::SetLastError(c.assignError);
            return FALSE;
        }
        return ::AssignProcessToJobObject(job, process);
    };
    calls.start = [&, start = calls.start](const wchar_t* program, wchar_t* commandLine,
                                           const wchar_t* folder, DWORD flags,
                                           STARTUPINFOW& startup, PROCESS_INFORMATION& info) {
        starts.push_back(flags &
                         ~static_cast<DWORD>(CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT));
        if (c.breakawayRefused && (flags & Breakaway)) {
            ::SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // Whatever job this test runs in, the breakaway is granted.
        const BOOL ok = start(program, commandLine, folder, flags & ~Breakaway, startup, info);
        if (ok)
            started.push_back(info.dwProcessId);
        return ok;
    };
    const std::wstring fixture = win32test::BesideThisProgram(L"runner_fixture.exe");
    bool runningAtLimit = false;
    const TJobOutcome outcome = runner::RunInJob(
        fixture, L"\"" + fixture + L"\" " + c.fixture, L".", 1000,
        [&] {
            const THandle last(::OpenProcess(SYNCHRONIZE, FALSE, started.back()));
            runningAtLimit = last && ::WaitForSingleObject(last.get(), 0) == WAIT_TIMEOUT;
        },
        calls);

    EXPECT_EQ(outcome.kind, c.kind) << runner::VerdictOf(outcome, 1).text;
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(starts, c.starts);
    if (c.kind != NotStarted) {
        EXPECT_EQ(outcome.contained, c.contained);
    }
    EXPECT_EQ(runner::VerdictOf(outcome, 1).text,
              std::string(c.verdict) + (c.contained ? "" : NotContained));
    EXPECT_EQ(runningAtLimit, c.kind == TimedOut) << "the time limit's call came while it ran";
    // Every start has ended: the one that ran, and each that was refused its job.
    for (const DWORD id : started) {
        const THandle process(::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id));
        if (process &&
            ::WaitForSingleObject(process.get(), win32test::PatienceMs) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "process " << id << " still runs";
            ::TerminateProcess(process.get(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, JobRunTest, testing::ValuesIn(JobCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
