// run-tests [--time-limit=SECONDS] [LIST]: runs every test of the test bundle's list (by default
// tests.txt beside this program), each with the list's folder as its own, one after another, and
// ends one that is still running after the time limit (300 s unless given), with whatever it
// started. Prints the list and how many tests it holds, the desktop's facts (and, under Wine
// without a virtual desktop, that two tests fail there: `wine explorer /desktop=NAME,1024x768
// run-tests.exe` gives it one), each test's result (with the screenshot of the desktop that a
// failure leaves in the list's folder), the names of those that failed and, last,
// `N passed, N failed`, counting every test of the list. Exit code 0 when every test passed, 1 when
// one failed or its program is missing, 2 when the list is missing, damaged or empty or the command
// line is wrong.
#include "runner/JobRun.h"
#include "runner/TestList.h"
#include "runner/Verdict.h"
#include "support/win32/Beside.h"
#include "support/win32/Desktop.h"
#include "support/win32/Screenshot.h"
#include "support/win32/Windows.h"
#include "support/win32/Wine.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using runner::TJobOutcome;
using runner::TListedTest;
using runner::TVerdict;

constexpr int SomeFailed = 1;
constexpr int NoRun = 2;

struct TOptions {
    DWORD limitSeconds = 300;
    std::wstring list;
};

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    full.resize(::GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    return full;
}

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::optional<TOptions> ParsedOptions(int argc, wchar_t** argv) {
    static const std::wstring LimitOption = L"--time-limit=";
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument.rfind(LimitOption, 0) == 0) {
            wchar_t* end = nullptr;
            const unsigned long seconds =
                std::wcstoul(argument.c_str() + LimitOption.size(), &end, 10);
            if (*end != L'\0' || seconds == 0 || seconds > MAXDWORD / 1000)
                return std::nullopt;
            options.limitSeconds = seconds;
        } else if (options.list.empty() && argument.rfind(L"--", 0) != 0) {
            options.list = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.list.empty())
        options.list = FolderOf(win32test::ThisProgramPath()) + L"\\tests.txt";
    options.list = FullPath(options.list);
    return options;
}

// Whether Wine draws this session's windows on a virtual desktop of its own (`wine explorer
// /desktop=NAME,1024x768 PROGRAM`, or the registry's Explorer\Desktop): its desktop window then has
// a title ("NAME - Wine desktop"), which it lacks on the X display's own root window, where no
// window manager may be there to maximise a window.
bool OnWineVirtualDesktop() {
    return !win32test::WindowText(::GetDesktopWindow()).empty();
}

// The screenshot of a failure of `test`, saved in `folder`: what the result line adds about it.
std::string Screenshot(const TListedTest& test, const std::wstring& folder) {
    const std::wstring name = win32test::ScreenshotName(test.name);
    const std::string problem = win32test::SaveScreenshot(folder + L"\\" + name);
    return problem.empty() ? "; the desktop then: " + win32test::Utf8(name)
                           : "; no screenshot: " + problem;
}

// What became of one test, as the runner prints it after the test's name, with the screenshot
// of the desktop when it failed: at the time limit while it still ran, else once it had ended.
TVerdict Run(const TListedTest& test, const std::wstring& folder, DWORD limitSeconds) {
    const std::wstring program = folder + L"\\" + win32test::FromUtf8(test.program);
    if (::GetFileAttributesW(program.c_str()) == INVALID_FILE_ATTRIBUTES)
        return {false, "FAILED, no program " + test.program + " in " + win32test::Utf8(folder)};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!test.arguments.empty())
        commandLine += L" " + win32test::FromUtf8(test.arguments);
    std::string atLimit;
    const TJobOutcome outcome = runner::RunInJob(program, commandLine, folder, limitSeconds * 1000,
                                                 [&] { atLimit = Screenshot(test, folder); });
    TVerdict verdict = runner::VerdictOf(outcome, limitSeconds);
    if (!verdict.passed)
        verdict.text += atLimit.empty() ? Screenshot(test, folder) : atLimit;
    return verdict;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::optional<TOptions> options = ParsedOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: run-tests [--time-limit=SECONDS] [LIST]\n");
        return NoRun;
    }
    const std::string listName = win32test::Utf8(options->list);
    std::vector<TListedTest> tests;
    try {
        tests = runner::ReadTestList(options->list);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "run-tests: %s: %s\n", listName.c_str(), error.what());
        return NoRun;
    }
    if (tests.empty()) {
        std::fprintf(stderr, "run-tests: %s lists no test\n", listName.c_str());
        return NoRun;
    }

    const std::wstring folder = FolderOf(options->list);
    std::printf("run-tests: %s, %zu test%s, each ended after %lu s\n", listName.c_str(),
                tests.size(), tests.size() == 1 ? "" : "s", options->limitSeconds);
    // What a failure on this desktop may come from.
    for (const std::string& fact : win32test::DesktopFacts())
        std::printf("run-tests: %s\n", fact.c_str());
    if (win32test::UnderWine() && !OnWineVirtualDesktop())
        std::printf("run-tests: under Wine without a virtual desktop, where Wine cannot maximise a "
                    "window: the caption click's fall-back and the maximised window at a new DPI "
                    "fail; run it as wine explorer /desktop=NAME,1024x768 run-tests.exe\n");
    std::string failedNames;
    int passed = 0;
    int failed = 0;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const std::string position =
            "[" + std::to_string(i + 1) + "/" + std::to_string(tests.size()) + "] " + tests[i].name;
        std::printf("%s\n", position.c_str());
        // The test writes to the same handle: what the runner wrote must be there first.
        std::fflush(stdout);
        const TVerdict verdict = Run(tests[i], folder, options->limitSeconds);
        if (verdict.passed) {
            ++passed;
        } else {
            ++failed;
            failedNames += (failedNames.empty() ? "" : ", ") + tests[i].name;
        }
        std::printf("%s: %s\n", position.c_str(), verdict.text.c_str());
        std::fflush(stdout);
    }
    if (failed)
        std::printf("failed: %s\n", failedNames.c_str());
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? SomeFailed : 0;
}
