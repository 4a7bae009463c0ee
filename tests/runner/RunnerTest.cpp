// The runner of the test bundle, run as a person or the test command runs it, on lists of its own
// in a folder of their own with the fixture program (RunnerFixture.cpp) copied in.
#include "support/win32/Beside.h"
#include "support/win32/InheritedHandles.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using win32test::BesideThisProgram;
using win32test::THandle;

std::string ReadFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

// Whether the process of that id has ended, within the bound.
bool Ended(DWORD processId) {
    const THandle process(::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId));
    if (!process)
        return true;
    if (::WaitForSingleObject(process.get(), win32test::PatienceMs) == WAIT_OBJECT_0)
        return true;
    // Not ended: it must not outlive the test either.
    ::TerminateProcess(process.get(), 1);
    return false;
}

struct TRun {
    DWORD exitCode;
    std::vector<std::string> lines;
};

// A folder of its own for each test, with the fixture program in it; gone with the test.
class RunnerTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1] = {};
        ::GetTempPathW(MAX_PATH + 1, temp);
        folder_ = std::wstring(temp) + L"qv-runner-" + std::to_wstring(::GetCurrentProcessId()) +
                  L"-" + std::to_wstring(::GetTickCount64());
        ASSERT_TRUE(::CreateDirectoryW(folder_.c_str(), nullptr));
        ASSERT_TRUE(::CopyFileW(BesideThisProgram(L"runner_fixture.exe").c_str(),
                                In(L"runner_fixture.exe").c_str(), TRUE));
    }

    void TearDown() override {
        // A fixture's child that a faulty runner left running must not outlive the test.
        if (const std::optional<DWORD> child = ChildWritten(L"child.txt"))
            Ended(*child);
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW(In(L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do
                ::DeleteFileW(In(found.cFileName).c_str());
            while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(folder_.c_str());
    }

    std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }

    void WriteList(const std::string& text) const {
        std::ofstream(In(L"tests.txt").c_str(), std::ios::binary) << text;
    }

    // Runs the runner on this folder's list with `options`, its output caught in a file.
    TRun RunRunner(const std::wstring& options = L"") const {
        return RunHere(L"run-tests.exe", options + L" \"" + In(L"tests.txt") + L"\"");
    }

    // Runs the program `name` that lies beside this one with `arguments`, in this folder, its
    // output caught in a file.
    TRun RunHere(const std::wstring& name, const std::wstring& arguments) const {
        const std::wstring runner = BesideThisProgram(name);
        std::wstring commandLine = L"\"" + runner + L"\" " + arguments;
        THandle output(::CreateFileW(In(L"output.txt").c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        // The output file is the one handle of ours the program inherits (made inheritable here).
        win32test::TInheritedHandles inherited({output.get()});
        STARTUPINFOW& startup = inherited.Startup().StartupInfo;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output.get();
        startup.hStdError = output.get();
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr,
                              inherited.Inherit(), inherited.Flags(), nullptr, folder_.c_str(),
                              &startup, &started)) {
            ADD_FAILURE() << "cannot start " << win32test::Utf8(name) << ", error "
                          << ::GetLastError();
            return {};
        }
        const THandle thread(started.hThread);
        const THandle process(started.hProcess);
        output.reset();
        DWORD code = STILL_ACTIVE;
        if (::WaitForSingleObject(process.get(), 2 * win32test::PatienceMs) != WAIT_OBJECT_0) {
            ADD_FAILURE() << win32test::Utf8(name) << " did not end";
            ::TerminateProcess(process.get(), 1);
            ::WaitForSingleObject(process.get(), win32test::PatienceMs);
        }
        ::GetExitCodeProcess(process.get(), &code);
        return {code, LinesOf(ReadFile(In(L"output.txt")))};
    }

    // The process id that a fixture wrote to `name`, once it had started its child.
    std::optional<DWORD> ChildWritten(const std::wstring& name) const {
        std::istringstream text(ReadFile(In(name)));
        DWORD id = 0;
        if (text >> id)
            return id;
        return std::nullopt;
    }

    std::wstring folder_;
};

// The runner's output, for a failure's message.
std::string Shown(const TRun& run) {
    std::string shown = "exit code " + std::to_string(run.exitCode) + ", output:\n";
    for (const std::string& line : run.lines)
        shown += line + "\n";
    return shown;
}

struct TListCase {
    const char* name;
    const char* list;
    DWORD exitCode;
    // How lines of the output begin; the last is the closing line, the output's last.
    std::vector<std::string> results;
};

void PrintTo(const TListCase& listCase, std::ostream* out) {
    *out << listCase.name;
}

const TListCase ListCases[] = {
    {"EveryTestPasses",
     "passes runner_fixture.exe exit 0\nhere runner_fixture.exe here\n",
     0,
     {"[1/2] passes: passed", "[2/2] here: passed", "2 passed, 0 failed"}},
    {"ATestFails",
     "fails runner_fixture.exe exit 3\r\npasses runner_fixture.exe exit 0\r\n",
     1,
     {"[1/2] fails: FAILED, exit code 3", "[2/2] passes: passed", "failed: fails",
      "1 passed, 1 failed"}},
    {"AProgramIsMissing",
     "missing absent.exe --gtest_brief=1\n\npasses runner_fixture.exe exit 0",
     1,
     {"[1/2] missing: FAILED, no program absent.exe in ", "[2/2] passes: passed", "failed: missing",
      "1 passed, 1 failed"}},
    // Each test's turn ends whatever it left running, before the next test starts.
    {"WhatATestLeavesRunningIsEnded",
     "leaves runner_fixture.exe leave child.txt\nchecks runner_fixture.exe ended child.txt\n",
     0,
     {"[1/2] leaves: passed", "[2/2] checks: passed", "2 passed, 0 failed"}},
};

class RunnerListTest : public RunnerTest, public testing::WithParamInterface<TListCase> {};

// Each test's result, the failures named, and the closing line last, counting every test.
TEST_P(RunnerListTest, RunsEveryTestAndCountsThem) {
    WriteList(GetParam().list);
    const TRun run = RunRunner();
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << Shown(run);
    for (const std::string& result : GetParam().results)
        EXPECT_TRUE(HasLineStarting(run.lines, result)) << "no line \"" << result << "...\"\n"
                                                        << Shown(run);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), GetParam().results.back()) << Shown(run);
}

INSTANTIATE_TEST_SUITE_P(Lists, RunnerListTest, testing::ValuesIn(ListCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TNoRunCase {
    const char* name;
    const char* list; // nullptr: no list at all
};

void PrintTo(const TNoRunCase& noRun, std::ostream* out) {
    *out << noRun.name;
}

const TNoRunCase NoRunCases[] = {
    {"EmptyList", ""},
    {"BlankLines", "\r\n  \n\t\n"},
    {"NoList", nullptr},
    {"ALineWithoutItsProgram", "passes runner_fixture.exe exit 0\nlonely\n"},
};

class RunnerNoRunTest : public RunnerTest, public testing::WithParamInterface<TNoRunCase> {};

// A list that cannot be run fails, and runs nothing: no closing line that a reader could take for
// a verdict on the tests.
TEST_P(RunnerNoRunTest, FailsWithoutRunningAnything) {
    if (GetParam().list)
        WriteList(GetParam().list);
    const TRun run = RunRunner();
    EXPECT_EQ(run.exitCode, 2u) << Shown(run);
    EXPECT_FALSE(HasLineStarting(run.lines, "[")) << Shown(run);
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.find("passed"), std::string::npos) << Shown(run);
}

INSTANTIATE_TEST_SUITE_P(Lists, RunnerNoRunTest, testing::ValuesIn(NoRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A test that outlives the time limit is ended with the child it started, and fails.
TEST_F(RunnerTest, ATestPastTheTimeLimitEndsWithItsChildren) {
    WriteList("hangs runner_fixture.exe hang child.txt\n");
    // The fixture must have started its child before the limit ends it, which a slow machine may
    // not manage in the first limits: the limit doubles until it has (the verdict is the same).
    TRun run;
    std::optional<DWORD> child;
    for (DWORD limit = 2; !child && limit <= 64; limit *= 2) {
        run = RunRunner(L"--time-limit=" + std::to_wstring(limit));
        child = ChildWritten(L"child.txt");
        if (child) {
            EXPECT_TRUE(HasLineStarting(run.lines, "[1/1] hangs: FAILED, still running after " +
                                                       std::to_string(limit) + " s"))
                << Shown(run);
        }
    }
    ASSERT_TRUE(child) << "the fixture never started its child\n" << Shown(run);
    EXPECT_EQ(run.exitCode, 1u) << Shown(run);
    EXPECT_EQ(run.lines.back(), "0 passed, 1 failed") << Shown(run);
    EXPECT_TRUE(Ended(*child)) << "the child of the ended test still runs";
}

// The desktop's facts, before the first test runs: what a failure on a desktop not ours may come
// from.
TEST_F(RunnerTest, OpensWithTheDesktopsFacts) {
    WriteList("passes runner_fixture.exe exit 0\n");
    const TRun run = RunRunner();
    const std::vector<std::string> facts = {
        "run-tests: screen ",      "run-tests: system resolution ", "run-tests: code pages: ANSI ",
        "run-tests: user locale ", "run-tests: foreground: ",
    };
    ASSERT_GE(run.lines.size(), facts.size() + 1) << Shown(run);
    for (std::size_t i = 0; i < facts.size(); ++i)
        EXPECT_EQ(run.lines[i + 1].rfind(facts[i], 0), 0u) << facts[i] << "\n" << Shown(run);
    EXPECT_EQ(run.lines[facts.size() + 1], "[1/1] passes") << Shown(run);
}

// The width and height in a bitmap file's header, or none when it is no bitmap file.
std::optional<std::pair<LONG, LONG>> BitmapSize(const std::wstring& path) {
    const std::string bytes = ReadFile(path);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    if (bytes.size() < sizeof file + sizeof info)
        return std::nullopt;
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    if (file.bfType != 0x4D42 || file.bfSize != bytes.size())
        return std::nullopt;
    return std::pair{info.biWidth, info.biHeight};
}

// A failed test leaves the whole desktop, as the runner sees it, in the list's folder; a test that
// passed leaves none.
TEST_F(RunnerTest, AFailedTestLeavesAScreenshotOfTheDesktop) {
    WriteList("fails runner_fixture.exe exit 3\npasses runner_fixture.exe exit 0\n");
    const TRun run = RunRunner();
    EXPECT_TRUE(HasLineStarting(run.lines, "[1/2] fails: FAILED, exit code 3; the desktop then: "
                                           "screenshot-fails.bmp"))
        << Shown(run);
    std::smatch desktop;
    ASSERT_TRUE(
        std::regex_search(run.lines.at(1), desktop, std::regex("the desktop (\\d+) x (\\d+)")))
        << Shown(run);
    const auto size = BitmapSize(In(L"screenshot-fails.bmp"));
    ASSERT_TRUE(size) << "no screenshot-fails.bmp\n" << Shown(run);
    EXPECT_EQ(size->first, std::stol(desktop[1]));
    EXPECT_EQ(size->second, std::stol(desktop[2]));
    EXPECT_FALSE(BitmapSize(In(L"screenshot-passes.bmp")));
}

// A failing assertion, to be run only by the test below, which asks for it.
TEST(FailureScreenshot, DISABLED_FailsOnPurpose) {
    ADD_FAILURE() << "on purpose";
}

// A test program's own failure saves the desktop at once, while its windows still show, in its
// working directory, and names the file.
TEST_F(RunnerTest, ATestProgramsFailureLeavesTheDesktopAtThatMoment) {
    const TRun run =
        RunHere(L"runner_tests.exe", L"--gtest_also_run_disabled_tests "
                                     L"--gtest_filter=FailureScreenshot.DISABLED_FailsOnPurpose");
    EXPECT_EQ(run.exitCode, 1u) << Shown(run);
    const std::string name =
        "screenshot-runner_tests-FailureScreenshot.DISABLED_FailsOnPurpose.bmp";
    EXPECT_TRUE(HasLineStarting(run.lines, "the desktop at this failure: " + name)) << Shown(run);
    EXPECT_TRUE(BitmapSize(In(win32test::FromUtf8(name)))) << Shown(run);
}

// The runner's manifest, as Windows reads it when it starts the runner: it takes it (or the runner
// would not start at all), runs as invoker, and names every Windows from 7 on, so that Windows 7's
// compatibility assistant does not watch it from a job, which would keep the tests from theirs.
TEST(RunnerManifest, RunsAsInvokerOnWindows7To11) {
    const std::wstring runner = BesideThisProgram(L"run-tests.exe");
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = runner.c_str();
    request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    const HANDLE context = ::CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE)
        << "Windows refuses the manifest, error " << ::GetLastError();
    ::ReleaseActCtx(context);

    const HMODULE module = ::LoadLibraryExW(runner.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const HRSRC found = ::FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    const std::string manifest =
        found == nullptr
            ? ""
            : std::string(static_cast<const char*>(::LockResource(::LoadResource(module, found))),
                          ::SizeofResource(module, found));
    ::FreeLibrary(module);
    for (const char* needle : {
             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
             R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)", // 7
             R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)", // 8
             R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)", // 8.1
             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)", // 10 and 11
         })
        EXPECT_NE(manifest.find(needle), std::string::npos) << needle << " missing in\n"
                                                            << manifest;
}

} // namespace
