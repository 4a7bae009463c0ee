// Every program beside this one but the program under test (in the bundle: every test program, its
// helpers and the runner; in the build: the helper it starts) asks for Quorvandel.exe's DPI
// awareness in its manifest. The helpers run no test of their own that could read it back.
#include "support/win32/Beside.h"
#include "support/win32/DpiAwareness.h"
#include "support/win32/Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

namespace {

struct TSearchCloser {
    void operator()(HANDLE search) const { ::FindClose(search); }
};

TEST(ProgramsBesideThisOne, AreAsDpiAwareAsTheProgram) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32test::BesideThisProgram(L"*.exe").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
    const std::unique_ptr<void, TSearchCloser> closer(search);
    std::string problems;
    int checked = 0;
    do {
        const std::wstring name = found.cFileName;
        if (::CompareStringOrdinal(name.c_str(), -1, L"Quorvandel.exe", -1, TRUE) == CSTR_EQUAL)
            continue;
        ++checked;
        if (const std::string problem =
                win32test::DpiManifestProblem(win32test::BesideThisProgram(name));
            !problem.empty())
            problems += win32test::Utf8(name) + ": " + problem + "\n";
    } while (::FindNextFileW(search, &found));
    EXPECT_GE(checked, 2) << "this program and the helper it starts";
    EXPECT_EQ(problems, "");
}

} // namespace
