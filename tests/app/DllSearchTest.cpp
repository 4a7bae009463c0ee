// The program's first step, the system seam's restriction of the library search, which keeps it
// from loading a library planted beside it: this test program has one beside it (QvPlanted.dll)
// and loads it by its bare name, as Windows or a system library loads one on demand. The step
// cannot be undone in a process, so the one test takes the side without it first.
#include "os/win32/Win32Os.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <type_traits>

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

} // namespace
