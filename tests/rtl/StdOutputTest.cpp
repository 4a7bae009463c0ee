#include "rtl/StdOutput.h"

#include "rtl/InOutError.h"
#include "support/FakeOs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The I/O result the check after a line would raise, or 0; the check clears it.
int PendingCode() {
    try {
        rtl::InOutCheck();
    } catch (const rtl::EInOutError& error) {
        return error.ErrorCode();
    }
    return 0;
}

class StdOutput : public testing::Test {
protected:
    void Open(os::TFileType type, std::uint32_t writeError = 0) {
        fake.StdOutputType = type;
        fake.WriteError = writeError;
    }

    fake::TFakeOs fake;
    os::TOsScope scope{fake};
    rtl::TStdOutput out;
};

TEST_F(StdOutput, FileAndPipeGetFullBlocksAndTheRestAtNormalEnd) {
    for (const auto type : {os::TFileType::Disk, os::TFileType::Pipe}) {
        fake.Writes.clear();
        Open(type);
        const std::string block(127, 'a');

        out.Write(block);
        EXPECT_EQ(fake.Writes, Strings{});
        out.Write("b");
        EXPECT_EQ(fake.Writes, Strings{block + "b"});
        out.WriteLn("ExitWindowsEx");
        EXPECT_EQ(fake.Writes.size(), 1u) << "a line end does not write a file or a pipe";

        out.Close();
        EXPECT_EQ(fake.Writes, (Strings{block + "b", "ExitWindowsEx\r\n"}));
        EXPECT_EQ(PendingCode(), 0);
    }
}

TEST_F(StdOutput, ConsoleGetsEveryLineAtItsEnd) {
    Open(os::TFileType::Char);
    const std::string longLine(130, 'x');

    out.WriteLn("OpenProcessToken");
    EXPECT_EQ(fake.Writes, Strings{"OpenProcessToken\r\n"});

    out.WriteLn(longLine);
    EXPECT_EQ(fake.Writes, (Strings{"OpenProcessToken\r\n", longLine.substr(0, 128),
                                    longLine.substr(128) + "\r\n"}));
    EXPECT_EQ(PendingCode(), 0);
}

TEST_F(StdOutput, WithoutUsableHandleEveryWriteTriesToOpenAndFailsWith105) {
    struct TCase {
        const char* name;
        os::THandle handle;
        Strings firstLine; // the name, then the line end: two attempts
        Strings laterLine;
    };
    const os::THandle inherited = fake.StdOutput;
    const Strings noHandleLine = {"GetStdHandle", "GetStdHandle"};
    const TCase cases[] = {
        {"no handle", nullptr, noHandleLine, noHandleLine},
        // Closed once and cleared from the process: the value, which may by then belong to
        // something else, is never looked at or closed again.
        {"type cannot be told",
         inherited,
         {"GetStdHandle", "GetFileType(" + fake::HandleText(inherited) + ")",
          "CloseHandle(" + fake::HandleText(inherited) + ")",
          "SetStdHandle(" + fake::HandleText(nullptr) + ")", "GetStdHandle"},
         noHandleLine},
    };
    for (const auto& c : cases) {
        fake.StdOutput = c.handle;
        fake.StdOutputType = os::TFileType::Unknown;

        for (const auto* line : {&c.firstLine, &c.laterLine}) {
            fake.Calls.clear();
            out.WriteLn("OpenProcessToken");
            EXPECT_EQ(fake.Calls, *line) << c.name;
            EXPECT_EQ(PendingCode(), rtl::FileNotOpenForOutput) << c.name;
        }
        out.Close();
        EXPECT_EQ(fake.Writes, Strings{}) << c.name;
    }
}

TEST_F(StdOutput, OpensOnALaterWriteOnceAHandleIsThere) {
    fake.StdOutput = nullptr;
    out.WriteLn("OpenProcessToken");
    EXPECT_EQ(PendingCode(), rtl::FileNotOpenForOutput);

    fake.StdOutput = reinterpret_cast<os::THandle>(0x300);
    Open(os::TFileType::Char);
    out.WriteLn("ExitWindowsEx");

    EXPECT_EQ(fake.Writes, Strings{"ExitWindowsEx\r\n"});
    EXPECT_EQ(fake.CallsTo("WriteFile"),
              Strings{"WriteFile(" + fake::HandleText(fake.StdOutput) + ", 15)"});
    EXPECT_EQ(PendingCode(), 0);
}

TEST_F(StdOutput, RefusedWriteLeavesTheSystemsCodeWhenTheBytesGoOut) {
    constexpr std::uint32_t NoReader = 232; // ERROR_NO_DATA: the pipe is being closed

    Open(os::TFileType::Char, NoReader);
    out.WriteLn("OpenProcessToken");
    EXPECT_EQ(PendingCode(), 232) << "a console refuses at the line end";
    out.Close();

    Open(os::TFileType::Pipe, NoReader);
    out.WriteLn("OpenProcessToken");
    EXPECT_EQ(PendingCode(), 0) << "a pipe has not been written yet";
    out.Write(std::string(110, 'a'));
    EXPECT_EQ(PendingCode(), 232) << "the buffer filled and went to the pipe";
    EXPECT_EQ(fake.CallsTo("WriteFile").size(), 2u);
}

TEST_F(StdOutput, TryFlushHandsOverWhatIsHeldAndLeavesARefusalToTheFullBuffer) {
    Open(os::TFileType::Pipe);
    out.TryFlush();
    EXPECT_EQ(fake.Calls, Strings{}) << "a closed stream is not opened";

    out.WriteLn("OpenProcessToken");
    out.TryFlush();
    out.TryFlush();
    EXPECT_EQ(fake.Writes, Strings{"OpenProcessToken\r\n"}) << "written once";
    const std::string block(128, 'a');
    out.Write(block);
    EXPECT_EQ(fake.Writes, (Strings{"OpenProcessToken\r\n", block})) << "the buffer starts empty";
    EXPECT_EQ(PendingCode(), 0);
    out.Close();

    // A gone reader: the held line stays, nothing is pending, and the buffer fills as before.
    fake.Calls.clear();
    Open(os::TFileType::Pipe, 232);
    out.WriteLn("OpenProcessToken");
    out.TryFlush();
    EXPECT_EQ(PendingCode(), 0);
    out.Write(std::string(110, 'a'));
    EXPECT_EQ(PendingCode(), 232) << "the buffer filled and went to the pipe";
    const std::string handle = fake::HandleText(fake.StdOutput);
    EXPECT_EQ(fake.CallsTo("WriteFile"),
              (Strings{"WriteFile(" + handle + ", 18)", "WriteFile(" + handle + ", 128)"}));
}

TEST_F(StdOutput, FinalWriteAtNormalEndLeavesNothingPendingAndClosesTheStream) {
    Open(os::TFileType::Pipe, 232);
    out.WriteLn("ExitWindowsEx");

    out.Close();
    EXPECT_EQ(fake.CallsTo("WriteFile").size(), 1u);
    EXPECT_EQ(PendingCode(), 0);

    fake.Calls.clear();
    out.WriteLn("ExitWindowsEx");
    EXPECT_EQ(fake.CallsTo("GetStdHandle").size(), 1u) << "a closed stream opens again";
    out.Close();
    EXPECT_EQ(PendingCode(), 0);
}

} // namespace
