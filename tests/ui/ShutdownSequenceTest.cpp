#include "ui/ShutdownSequence.h"

#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "support/FakeOs.h"
#include "ui/Unit1State.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

constexpr std::uint32_t ErrorInvalidHandle = 6;
constexpr std::uint32_t ErrorNotAllAssigned = 1300;
// Short names for the table below.
constexpr std::uint32_t Invalid = ErrorInvalidHandle;
constexpr std::uint32_t NotAll = ErrorNotAllAssigned;
constexpr std::uint32_t ErrorNoData = 232; // writing to a pipe whose reader has gone

// How the failed steps' lines reach the standard output.
enum class TDelivery {
    AtLineEnd,   // a console: every line at once
    AtNormalEnd, // a file or a pipe: held in the buffer until the shutdown request or the
                 // program's normal end
    Refused,     // a pipe whose reader has gone: refused before the shutdown request, kept, and
                 // refused again at normal end, where nothing is raised
    NoHandle,    // the first report fails with I/O error 105 and ends the sequence
};

struct TOutputKind {
    const char* name;
    bool hasHandle;
    os::TFileType type;
    std::uint32_t writeError;
    TDelivery delivery;
};

const TOutputKind console{"console", true, os::TFileType::Char, 0, TDelivery::AtLineEnd};
const TOutputKind diskFile{"disk file", true, os::TFileType::Disk, 0, TDelivery::AtNormalEnd};
const TOutputKind pipe{"pipe", true, os::TFileType::Pipe, 0, TDelivery::AtNormalEnd};
const TOutputKind pipeWithoutReader{"pipe without reader", true, os::TFileType::Pipe, ErrorNoData,
                                    TDelivery::Refused};
const TOutputKind noHandle{"no handle", false, os::TFileType::Unknown, 0, TDelivery::NoHandle};
const TOutputKind typeUnknown{"type cannot be told", true, os::TFileType::Unknown, 0,
                              TDelivery::NoHandle};

struct TStepOutcome {
    bool openSucceeds;
    std::uint32_t adjustLastError; // what AdjustTokenPrivileges leaves for GetLastError
    bool exitSucceeds;
};

// The token, privilege and shutdown calls as the fake logs them; {process}, {token} and {null}
// stand for the handles, which each platform prints in its own way.
const std::string Open = "OpenProcessToken({process}, 40)";
const std::string Lookup = "LookupPrivilegeValueA(null, SeShutdownPrivilege)";
const std::string AdjustToken =
    "AdjustTokenPrivileges({token}, 0, count 1, luid 19, attributes 2, 0, null)";
const std::string AdjustNull =
    "AdjustTokenPrivileges({null}, 0, count 1, luid 19, attributes 2, 0, null)";
const std::string Exit = "ExitWindowsEx(5, 0x80000000)";
// The local machine's shutdown: no time-out, applications forced closed, no restart.
const std::string Initiate = "InitiateSystemShutdownExW(0, 1, 0, 0x80000000)";

// The lines that report a failed step.
const std::string OpenLn = "OpenProcessToken\r\n";
const std::string AdjustLn = "AdjustTokenPrivileges\r\n";
const std::string ExitLn = "ExitWindowsEx\r\n";

const auto none = std::nullopt;
const std::string Io105 = "I/O エラー (105)";

// One run of the sequence: where the standard output leads, which steps fail, and what follows.
struct TRow {
    const TOutputKind* output;
    TStepOutcome steps;
    // What a console or a file or pipe received during the run: a console each line, a file or a
    // pipe what was held before the shutdown request.
    Strings duringRun;
    // All that a file or a pipe received once the program has ended normally.
    std::string atEnd;
    // For a pipe without reader, the writes tried; without a usable handle, the handle's lookups.
    std::size_t attempts;
    std::optional<std::string> raised; // the I/O error's message
    Strings calls;                     // every step up to the one whose report could not be written
    std::size_t tokenCloses;
};

// Two lines a row, in columns:
// clang-format off
const TRow rows[] = {
    {&console,           {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&console,           {false, 0, true},        {OpenLn},
     "",                         0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&console,           {true, NotAll, true},    {AdjustLn},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&console,           {true, 0, false},        {ExitLn},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&console,           {false, Invalid, true},  {OpenLn, AdjustLn},
     "",                         0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&console,           {false, 0, false},       {OpenLn, ExitLn},
     "",                         0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&console,           {true, NotAll, false},   {AdjustLn, ExitLn},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&console,           {false, Invalid, false}, {OpenLn, AdjustLn, ExitLn},
     "",                         0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&diskFile,          {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&diskFile,          {false, 0, true},        {OpenLn},
     OpenLn,                     0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&diskFile,          {true, NotAll, true},    {AdjustLn},
     AdjustLn,                   0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&diskFile,          {true, 0, false},        {},
     ExitLn,                     0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&diskFile,          {false, Invalid, true},  {OpenLn + AdjustLn},
     OpenLn + AdjustLn,          0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&diskFile,          {false, 0, false},       {OpenLn},
     OpenLn + ExitLn,            0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&diskFile,          {true, NotAll, false},   {AdjustLn},
     AdjustLn + ExitLn,          0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&diskFile,          {false, Invalid, false}, {OpenLn + AdjustLn},
     OpenLn + AdjustLn + ExitLn, 0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipe,              {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipe,              {false, 0, true},        {OpenLn},
     OpenLn,                     0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipe,              {true, NotAll, true},    {AdjustLn},
     AdjustLn,                   0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipe,              {true, 0, false},        {},
     ExitLn,                     0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipe,              {false, Invalid, true},  {OpenLn + AdjustLn},
     OpenLn + AdjustLn,          0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipe,              {false, 0, false},       {OpenLn},
     OpenLn + ExitLn,            0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipe,              {true, NotAll, false},   {AdjustLn},
     AdjustLn + ExitLn,          0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipe,              {false, Invalid, false}, {OpenLn + AdjustLn},
     OpenLn + AdjustLn + ExitLn, 0, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipeWithoutReader, {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipeWithoutReader, {false, 0, true},        {},
     "",                         2, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipeWithoutReader, {true, NotAll, true},    {},
     "",                         2, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipeWithoutReader, {true, 0, false},        {},
     "",                         1, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipeWithoutReader, {false, Invalid, true},  {},
     "",                         2, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipeWithoutReader, {false, 0, false},       {},
     "",                         2, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&pipeWithoutReader, {true, NotAll, false},   {},
     "",                         2, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&pipeWithoutReader, {false, Invalid, false}, {},
     "",                         2, none,  {Open, Lookup, AdjustNull, Exit},  0},
    {&noHandle,          {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&noHandle,          {false, 0, true},        {},
     "",                         2, Io105, {Open},                            0},
    {&noHandle,          {true, NotAll, true},    {},
     "",                         2, Io105, {Open, Lookup, AdjustToken},       1},
    {&noHandle,          {true, 0, false},        {},
     "",                         2, Io105, {Open, Lookup, AdjustToken, Exit}, 1},
    {&noHandle,          {false, Invalid, true},  {},
     "",                         2, Io105, {Open},                            0},
    {&noHandle,          {false, 0, false},       {},
     "",                         2, Io105, {Open},                            0},
    {&noHandle,          {true, NotAll, false},   {},
     "",                         2, Io105, {Open, Lookup, AdjustToken},       1},
    {&noHandle,          {false, Invalid, false}, {},
     "",                         2, Io105, {Open},                            0},
    {&typeUnknown,       {true, 0, true},         {},
     "",                         0, none,  {Open, Lookup, AdjustToken, Exit}, 1},
    {&typeUnknown,       {false, 0, true},        {},
     "",                         2, Io105, {Open},                            0},
    {&typeUnknown,       {true, NotAll, true},    {},
     "",                         2, Io105, {Open, Lookup, AdjustToken},       1},
    {&typeUnknown,       {true, 0, false},        {},
     "",                         2, Io105, {Open, Lookup, AdjustToken, Exit}, 1},
    {&typeUnknown,       {false, Invalid, true},  {},
     "",                         2, Io105, {Open},                            0},
    {&typeUnknown,       {false, 0, false},       {},
     "",                         2, Io105, {Open},                            0},
    {&typeUnknown,       {true, NotAll, false},   {},
     "",                         2, Io105, {Open, Lookup, AdjustToken},       1},
    {&typeUnknown,       {false, Invalid, false}, {},
     "",                         2, Io105, {Open},                            0},
};
// clang-format on

void Arrange(fake::TFakeOs& fake, const TOutputKind& kind, const TStepOutcome& steps) {
    if (!kind.hasHandle)
        fake.StdOutput = nullptr;
    fake.StdOutputType = kind.type;
    fake.WriteError = kind.writeError;
    fake.OpenTokenSucceeds = steps.openSucceeds;
    fake.AdjustLastError = steps.adjustLastError;
    fake.ExitSucceeds = steps.exitSucceeds;
}

// The module state as a previous run may have left it.
void ScribbleOnModuleState() {
    Unit1::TokenHandle = nullptr;
    Unit1::TokenPrivileges = {};
    Unit1::TokenPrivileges.Privileges[0].Attributes = 4;
    Unit1::ReturnLength = 7;
}

// Runs the sequence, answering the message of the I/O error it raised, if any.
std::optional<std::string> RunSequence() {
    try {
        Unit1::RunShutdownSequence();
    } catch (const rtl::EInOutError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// The token, privilege and shutdown calls, without the standard output's.
Strings ShutdownCalls(const fake::TFakeOs& fake) {
    Strings calls;
    for (const char* name : {"OpenProcessToken", "LookupPrivilegeValueA", "AdjustTokenPrivileges",
                             "ExitWindowsEx", "InitiateSystemShutdownExW"})
        for (const auto& call : fake.CallsTo(name))
            calls.push_back(call);
    return calls;
}

std::string Joined(const Strings& parts) {
    std::string all;
    for (const auto& part : parts)
        all += part;
    return all;
}

// A logged call with the handles of `fake` in place of {process}, {token} and {null}.
std::string Spelled(std::string call, const fake::TFakeOs& fake) {
    const std::pair<std::string, std::string> handles[] = {
        {"{process}", fake::HandleText(fake::FakeProcess)},
        {"{token}", fake::HandleText(fake.Token)},
        {"{null}", fake::HandleText(nullptr)},
    };
    for (const auto& [name, text] : handles)
        if (const auto at = call.find(name); at != std::string::npos)
            call.replace(at, name.size(), text);
    return call;
}

TEST(ShutdownSequence, ReportsEachFailedStepWhereverTheStandardOutputLeads) {
    for (const auto& row : rows) {
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, *row.output, row.steps);
        ScribbleOnModuleState();
        SCOPED_TRACE(std::string(row.output->name) + ", open " +
                     (row.steps.openSucceeds ? "succeeds" : "fails") + ", adjust leaves " +
                     std::to_string(row.steps.adjustLastError) + ", exit " +
                     (row.steps.exitSucceeds ? "succeeds" : "fails"));

        const std::optional<std::string> raised = RunSequence();
        const Strings writtenDuringRun = fake.Writes;
        rtl::CloseStandardOutput(); // the program's normal end

        switch (row.output->delivery) {
        case TDelivery::AtLineEnd:
            EXPECT_EQ(writtenDuringRun, row.duringRun);
            break;
        case TDelivery::AtNormalEnd:
            EXPECT_EQ(writtenDuringRun, row.duringRun);
            EXPECT_EQ(Joined(fake.Writes), row.atEnd);
            break;
        case TDelivery::Refused:
            EXPECT_EQ(fake.Writes, Strings{});
            EXPECT_EQ(fake.CallsTo("WriteFile").size(), row.attempts);
            break;
        case TDelivery::NoHandle:
            EXPECT_EQ(fake.Writes, Strings{});
            EXPECT_EQ(fake.CallsTo("GetStdHandle").size(), row.attempts)
                << "the name and the line end each try to open";
            break;
        }
        EXPECT_EQ(raised, row.raised);

        Strings calls;
        for (const auto& call : row.calls)
            calls.push_back(Spelled(call, fake));
        EXPECT_EQ(ShutdownCalls(fake), calls);

        // The token this run opened is closed, on the error's way out too, and forgotten.
        EXPECT_EQ(fake.CallsTo("CloseHandle(" + fake::HandleText(fake.Token) + ")").size(),
                  row.tokenCloses);
        EXPECT_EQ(Unit1::TokenHandle, nullptr);
    }
}

TEST(ShutdownSequence, EveryTickOfTheMinuteRepeatsTheLinesUntilTheBufferMeetsAGonePipe) {
    {
        // All three steps fail: what is held goes out before each shutdown request, so a run's
        // "ExitWindowsEx" line goes with the next run's first two.
        const std::string group = "OpenProcessToken\r\nAdjustTokenPrivileges\r\nExitWindowsEx\r\n";
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, diskFile, {false, ErrorInvalidHandle, false});
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_EQ(RunSequence(), std::nullopt);
        EXPECT_EQ(fake.Writes,
                  (Strings{"OpenProcessToken\r\nAdjustTokenPrivileges\r\n",
                           "ExitWindowsEx\r\nOpenProcessToken\r\nAdjustTokenPrivileges\r\n",
                           "ExitWindowsEx\r\nOpenProcessToken\r\nAdjustTokenPrivileges\r\n"}));
        rtl::CloseStandardOutput();
        EXPECT_EQ(Joined(fake.Writes), group + group + group);
    }
    {
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        // Two steps fail: 38 bytes a run, so the fourth run's first line fills the buffer.
        Arrange(fake, pipeWithoutReader, {true, ErrorNotAllAssigned, false});
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_EQ(RunSequence(), std::nullopt);
        EXPECT_EQ(RunSequence(), "I/O エラー (232)") << "the buffer filled on the first line";
        EXPECT_EQ(fake.CallsTo("ExitWindowsEx").size(), 3u);
        EXPECT_EQ(fake.CallsTo("CloseHandle(" + fake::HandleText(fake.Token) + ")").size(), 4u);
        rtl::CloseStandardOutput();
    }
}

TEST(ShutdownSequence, AHeldLineReachesAFileOrPipeBeforeTheShutdownIsRequested) {
    for (const auto type : {os::TFileType::Disk, os::TFileType::Pipe}) {
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, {"file or pipe", true, type, 0, TDelivery::AtNormalEnd}, {false, 0, true});

        EXPECT_EQ(RunSequence(), std::nullopt);
        // The system ends the process once the request succeeds: nothing may wait for the end.
        // (The token was not opened, so nothing is closed after the request.)
        const std::string written = "WriteFile(" + fake::HandleText(fake.StdOutput) + ", 18)";
        const Strings tail = {written, "ExitWindowsEx(5, 0x80000000)"};
        const Strings lastCalls(fake.Calls.end() - 2, fake.Calls.end());
        EXPECT_EQ(lastCalls, tail);
        EXPECT_EQ(fake.Writes, Strings{"OpenProcessToken\r\n"});
        rtl::CloseStandardOutput();
    }
}

// ExitWindowsEx ends the caller's logon session: from a session that is not the console's it can
// succeed with the machine left running. Wine's sessions are both 1, and its
// InitiateSystemShutdownExW only pretends, so the fake alone tells the sessions apart.
TEST(ShutdownSequence, FromAnotherSessionThanTheConsolesTheMachineIsAskedToShutDown) {
    struct TCase {
        const char* what;
        std::optional<std::uint32_t> process, console;
        bool exitSucceeds, initiateSucceeds;
        std::string request; // the call the request step makes
        Strings lines;       // what the console receives
    };
    const TCase cases[] = {
        {"the console's session", 1, 1, true, false, Exit, {}},
        {"the console's session, refused", 1, 1, false, true, Exit, {ExitLn}},
        {"another session", 2, 1, false, true, Initiate, {}},
        {"another session, refused", 2, 1, true, false, Initiate, {ExitLn}},
        {"no session attached to the console", 1, none, false, true, Initiate, {}},
        {"the process's session unknown", none, 1, true, false, Exit, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, console, {true, 0, c.exitSucceeds});
        fake.InitiateShutdownSucceeds = c.initiateSucceeds;
        fake.ProcessSession = c.process;
        fake.ConsoleSession = c.console;

        EXPECT_EQ(RunSequence(), std::nullopt);
        EXPECT_EQ(ShutdownCalls(fake),
                  (Strings{Spelled(Open, fake), Lookup, Spelled(AdjustToken, fake), c.request}));
        EXPECT_EQ(fake.Writes, c.lines);
        rtl::CloseStandardOutput();
    }
}

// Every tick of the armed minute asks again. Once the system has accepted a request, it refuses the
// next ones with ERROR_SHUTDOWN_IN_PROGRESS, as Microsoft documents for InitiateSystemShutdownEx: a
// shutdown under way, no failure. Any other refusal still is one, and so is that one before any
// request was accepted, when the shutdown under way is not the program's.
TEST(ShutdownSequence, AShutdownUnderWayIsNoFailureOnceTheSystemHasAcceptedARequest) {
    constexpr std::uint32_t InProgress = 1115;
    constexpr std::uint32_t PrivilegeNotHeld = 1314;
    constexpr std::uint32_t AccessDenied = 5;
    struct TCase {
        const char* what;
        std::uint32_t session;              // the process's; the console's is 1
        std::vector<std::uint32_t> answers; // to each tick's request: 0 accepts
        Strings lines;                      // what the console receives
    };
    const TCase cases[] = {
        {"accepted, then under way", 1, {0, InProgress, InProgress}, {}},
        {"accepted from another session, then under way", 2, {0, InProgress, InProgress}, {}},
        {"accepted, then refused otherwise",
         1,
         {0, PrivilegeNotHeld, InProgress, AccessDenied},
         {ExitLn, ExitLn}},
        {"under way before any was accepted",
         1,
         {InProgress, InProgress, 0, InProgress},
         {ExitLn, ExitLn}},
        {"under way from another session before any was accepted", 2, {InProgress}, {ExitLn}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, console, {true, 0, true});
        fake.ProcessSession = c.session;
        fake.ShutdownAnswers = {c.answers.begin(), c.answers.end()};
        // As the arming leaves it.
        Unit1::ShutdownAccepted = false;

        for (std::size_t tick = 0; tick < c.answers.size(); ++tick)
            EXPECT_EQ(RunSequence(), std::nullopt);
        EXPECT_EQ(
            fake.CallsTo(c.session == 1 ? "ExitWindowsEx" : "InitiateSystemShutdownExW").size(),
            c.answers.size());
        EXPECT_EQ(fake.Writes, c.lines);
        rtl::CloseStandardOutput();
    }
}

} // namespace
