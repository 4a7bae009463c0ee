// The drained pipe that the firing test on Windows reads the program's report lines through: a
// child that writes more than the pipe holds is read back whole, every chunk in its place.
#include "support/win32/OutputPipe.h"
#include "support/win32/Beside.h"
#include "support/win32/PipeWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(OutputPipe, AChildThatWritesMoreThanThePipeHoldsIsReadBackWhole) {
    std::string expected;
    for (int line = 0; line < win32test::PipeWriterLines; ++line)
        expected += win32test::PipeWriterLine(line);

    // Declared before the process: the pipe's thread ends with the child's end.
    win32test::TOutputPipe output;
    const auto child = win32test::TProcess::Start(
        win32test::BesideThisProgram(L"pipe_writer_child.exe"), std::nullopt, output.WriteEnd());
    output.Started();
    // A pipe nobody drains fills, and the child waits in its next write for good.
    ASSERT_EQ(child.WaitForExit(), 0u)
        << "the child did not end having written everything: nothing drained the pipe (read so "
           "far: "
        << output.Text().size() << " of " << expected.size() << " bytes)";
    ASSERT_TRUE(win32test::WaitUntil([&] { return output.Ended(); }))
        << "the pipe did not end with the child";

    const std::string text = output.Text();
    EXPECT_EQ(text.size(), expected.size());
    const auto differ = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    EXPECT_TRUE(differ.first == text.end() && differ.second == expected.end())
        << "the text read differs from the written from byte " << (differ.first - text.begin())
        << " on: " << text.substr(static_cast<std::size_t>(differ.first - text.begin()), 24);
}

} // namespace
