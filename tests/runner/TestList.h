// The test bundle's list: one test a line, `NAME PROGRAM ARGUMENTS...`, the program's path
// relative to the list's folder and the arguments as a Windows command line takes them. Blank
// lines are skipped. The list is UTF-8.
#pragma once

#include <string>
#include <vector>

namespace runner {

struct TListedTest {
    std::string name;
    std::string program;
    // The rest of the line, passed to the program as it stands.
    std::string arguments;
};

// The tests of the list's text; throws std::runtime_error, naming the line, when a line lacks its
// program.
std::vector<TListedTest> ParseTestList(const std::string& text);

// The tests of the list at `path`; throws std::runtime_error when it cannot be read.
std::vector<TListedTest> ReadTestList(const std::wstring& path);

} // namespace runner
