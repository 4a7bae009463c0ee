// Linked into every listed test program: at a test's first failure, while its windows still show,
// the desktop is saved in the working directory as screenshot-PROGRAM-SUITE.TEST.bmp, and the
// output names the file. (The bundle's runner saves one more once the program has ended; CTest
// runs the programs with nothing around them, so this is the only one there.)
#include "support/win32/Beside.h"
#include "support/win32/Screenshot.h"
#include "support/win32/Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string ProgramName() {
    const std::wstring path = win32test::ThisProgramPath();
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    return win32test::Utf8(name.substr(0, name.rfind(L'.')));
}

class TFailureScreenshot : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { saved_ = false; }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (saved_ || !result.failed())
            return;
        saved_ = true;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const std::wstring name = win32test::ScreenshotName(
            ProgramName() + "-" +
            (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name()
                             : "outside-a-test"));
        const std::string problem = win32test::SaveScreenshot(name);
        std::printf("%s%s\n", problem.empty() ? "the desktop at this failure: " : "no screenshot: ",
                    problem.empty() ? win32test::Utf8(name).c_str() : problem.c_str());
        std::fflush(stdout);
    }

    bool saved_ = false;
};

// Appended before the main function makes the result printer, so that the file is named before
// the failure it shows.
[[maybe_unused]] const bool Registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TFailureScreenshot);
    return true;
}();

} // namespace
