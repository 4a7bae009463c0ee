// The program's first step, the system seam's restriction of the library search, which keeps it
// from loading a library planted beside it: this test program has one beside it (QvPlanted.dll)
// and loads it by its bare name, as Windows or a system library loads one on demand. The step
// cannot be undone in a process, so the one test takes the side without it first.
#include "os/win32/DllSearch.h"
#include "os/win32/Win32Os.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct TLibraryFreer {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
using TLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, TLibraryFreer>;

TLibrary LoadPlanted() {
    return TLibrary(::LoadLibraryW(L"QvPlanted.dll"));
}

TEST(DllSearch, ALibraryBesideTheProgramIsLoadedUntilTheStepAndNeverAfter) {
    {
        const TLibrary beforeStep = LoadPlanted();
        ASSERT_NE(beforeStep, nullptr)
            << "the planted library is not beside the test program, error " << ::GetLastError();
        EXPECT_NE(::GetProcAddress(beforeStep.get(), "QvPlanted"), nullptr);
    } // Freed, so that the next load searches again.

    os::TWin32Os().RestrictDllSearch();

    const TLibrary afterStep = LoadPlanted();
    const DWORD error = ::GetLastError();
    EXPECT_EQ(afterStep, nullptr) << "the planted library is loaded";
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

// Wine always has SetDefaultDllDirectories and it never refuses, so the fall-back is seen with
// stand-ins for the two functions, which log their calls.
std::vector<std::string> searchCalls;

BOOL WINAPI AcceptingSetDefault(DWORD flags) {
    searchCalls.push_back("SetDefaultDllDirectories(" + std::to_string(flags) + ")");
    return TRUE;
}

BOOL WINAPI RefusingSetDefault(DWORD flags) {
    AcceptingSetDefault(flags);
    return FALSE;
}

BOOL WINAPI LoggingSetDllDirectory(LPCWSTR folder) {
    searchCalls.push_back(std::string("SetDllDirectoryW(") +
                          (folder == nullptr  ? "null"
                           : *folder == L'\0' ? "empty"
                                              : "a folder") +
                          ")");
    return TRUE;
}

TEST(DllSearch, WhereTheSystemFolderCannotBeMadeTheOnlyOneTheCurrentFolderIsTakenOut) {
    const std::string systemFolderOnly = "SetDefaultDllDirectories(2048)"; // ..._SEARCH_SYSTEM32
    const std::string currentFolderOut = "SetDllDirectoryW(empty)";
    struct TCase {
        const char* what;
        os::TSetDefaultDllDirectories setDefault;
        std::vector<std::string> calls;
    };
    const TCase cases[] = {
        {"Windows has the function", AcceptingSetDefault, {systemFolderOnly}},
        {"Windows lacks it (7 without KB2533623)", nullptr, {currentFolderOut}},
        {"Windows refuses it", RefusingSetDefault, {systemFolderOnly, currentFolderOut}},
    };
    for (const TCase& c : cases) {
        searchCalls.clear();
        os::RestrictDllSearchWith(c.setDefault, LoggingSetDllDirectory);
        EXPECT_EQ(searchCalls, c.calls) << c.what;
    }
}

} // namespace
