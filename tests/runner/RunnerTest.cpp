// The runner of the test bundle, run as a person or the test command runs it, on lists of its own
// in a folder of their own with the fixture program (RunnerFixture.cpp) copied in.
#include "support/win32/Process.h"
#include "support/win32/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using win32test::THandle;

std::wstring BesideThisProgram(const std::wstring& name) {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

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
        const std::wstring runner = BesideThisProgram(L"run-tests.exe");
        std::wstring commandLine =
            L"\"" + runner + L"\" " + options + L" \"" + In(L"tests.txt") + L"\"";
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        THandle output(::CreateFileW(In(L"output.txt").c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output.get();
        startup.hStdError = output.get();
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                              nullptr, nullptr, &startup, &started)) {
            ADD_FAILURE() << "cannot start the runner, error " << ::GetLastError();
            return {};
        }
        const THandle thread(started.hThread);
        const THandle process(started.hProcess);
        output.reset();
        DWORD code = STILL_ACTIVE;
        if (::WaitForSingleObject(process.get(), 2 * win32test::PatienceMs) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the runner did not end";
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

} // namespace
