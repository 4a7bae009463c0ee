#include "ui/ShutdownSequence.h"

#include "rtl/InOutError.h"
#include "rtl/StdOutput.h"
#include "support/FakeOs.h"
#include "ui/Unit1State.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

constexpr std::uint32_t ErrorInvalidHandle = 6;
constexpr std::uint32_t ErrorNotAllAssigned = 1300;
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

const TOutputKind outputKinds[] = {
    {"console", true, os::TFileType::Char, 0, TDelivery::AtLineEnd},
    {"disk file", true, os::TFileType::Disk, 0, TDelivery::AtNormalEnd},
    {"pipe", true, os::TFileType::Pipe, 0, TDelivery::AtNormalEnd},
    {"pipe without reader", true, os::TFileType::Pipe, ErrorNoData, TDelivery::Refused},
    {"no handle", false, os::TFileType::Unknown, 0, TDelivery::NoHandle},
    {"type cannot be told", true, os::TFileType::Unknown, 0, TDelivery::NoHandle},
};

struct TStepOutcome {
    bool openSucceeds;
    std::uint32_t adjustLastError; // what AdjustTokenPrivileges leaves for GetLastError
    bool exitSucceeds;
};

const TStepOutcome stepOutcomes[] = {
    {true, 0, true},
    {false, 0, true},
    {true, ErrorNotAllAssigned, true},
    {true, 0, false},
    {false, ErrorInvalidHandle, true},
    {false, 0, false},
    {true, ErrorNotAllAssigned, false},
    {false, ErrorInvalidHandle, false},
};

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
    for (const char* name :
         {"OpenProcessToken", "LookupPrivilegeValueA", "AdjustTokenPrivileges", "ExitWindowsEx"})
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

TEST(ShutdownSequence, ReportsEachFailedStepWhereverTheStandardOutputLeads) {
    for (const auto& kind : outputKinds) {
        for (const auto& steps : stepOutcomes) {
            fake::TFakeOs fake;
            const os::TOsScope scope(fake);
            Arrange(fake, kind, steps);
            ScribbleOnModuleState();

            Strings lines;
            if (!steps.openSucceeds)
                lines.push_back("OpenProcessToken\r\n");
            if (steps.adjustLastError != 0)
                lines.push_back("AdjustTokenPrivileges\r\n");
            const Strings beforeRequest = lines;
            if (!steps.exitSucceeds)
                lines.push_back("ExitWindowsEx\r\n");
            const bool endsEarly = kind.delivery == TDelivery::NoHandle && !lines.empty();
            const std::string row =
                std::string(kind.name) + ", failing: " + (lines.empty() ? "none" : Joined(lines));

            const std::optional<std::string> raised = RunSequence();
            const Strings writtenDuringRun = fake.Writes;
            rtl::CloseStandardOutput(); // the program's normal end

            switch (kind.delivery) {
            case TDelivery::AtLineEnd:
                EXPECT_EQ(writtenDuringRun, lines) << row;
                break;
            case TDelivery::AtNormalEnd:
                EXPECT_EQ(writtenDuringRun,
                          beforeRequest.empty() ? Strings{} : Strings{Joined(beforeRequest)})
                    << row;
                EXPECT_EQ(Joined(fake.Writes), Joined(lines)) << row;
                break;
            case TDelivery::Refused:
                EXPECT_EQ(fake.Writes, Strings{}) << row;
                EXPECT_EQ(fake.CallsTo("WriteFile").size(),
                          (beforeRequest.empty() ? 0u : 1u) + (lines.empty() ? 0u : 1u))
                    << row;
                break;
            case TDelivery::NoHandle:
                EXPECT_EQ(fake.Writes, Strings{}) << row;
                EXPECT_EQ(fake.CallsTo("GetStdHandle").size(), endsEarly ? 2u : 0u)
                    << row << ": the name and the line end each try to open";
                break;
            }

            if (endsEarly)
                EXPECT_EQ(raised, "I/O エラー (105)") << row;
            else
                EXPECT_EQ(raised, std::nullopt) << row;

            // Every step up to the one whose report could not be written, with its arguments.
            Strings calls = {"OpenProcessToken(" + fake::HandleText(fake::FakeProcess) + ", 40)"};
            if (!(endsEarly && !steps.openSucceeds)) {
                calls.push_back("LookupPrivilegeValueA(null, SeShutdownPrivilege)");
                calls.push_back("AdjustTokenPrivileges(" +
                                fake::HandleText(steps.openSucceeds ? fake.Token : nullptr) +
                                ", 0, count 1, luid 19, attributes 2, 0, null)");
                if (!(endsEarly && steps.adjustLastError != 0))
                    calls.push_back("ExitWindowsEx(5, 0x80000000)");
            }
            EXPECT_EQ(ShutdownCalls(fake), calls) << row;

            // The token this run opened is closed, on the error's way out too, and forgotten.
            EXPECT_EQ(fake.CallsTo("CloseHandle(" + fake::HandleText(fake.Token) + ")").size(),
                      steps.openSucceeds ? 1u : 0u)
                << row;
            EXPECT_EQ(Unit1::TokenHandle, nullptr) << row;
        }
    }
}

TEST(ShutdownSequence, EveryTickOfTheMinuteRepeatsTheLinesUntilTheBufferMeetsAGonePipe) {
    {
        // All three steps fail: what is held goes out before each shutdown request, so a run's
        // "ExitWindowsEx" line goes with the next run's first two.
        const std::string group = "OpenProcessToken\r\nAdjustTokenPrivileges\r\nExitWindowsEx\r\n";
        fake::TFakeOs fake;
        const os::TOsScope scope(fake);
        Arrange(fake, outputKinds[1], {false, ErrorInvalidHandle, false});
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
        Arrange(fake, outputKinds[3], {true, ErrorNotAllAssigned, false});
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

} // namespace
