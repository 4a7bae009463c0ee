// The program's first step, which keeps it from loading a library planted beside it: this test
// program has one beside it (QvPlanted.dll) and loads it by its bare name, as Windows or a system
// library loads one on demand. The step cannot be undone in a process, so the one test takes the
// side without it first.
#include "app/DllSearch.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr const wchar_t* Planted = L"QvPlanted.dll";

TEST(DllSearch, ALibraryBesideTheProgramIsLoadedUntilTheStepAndNeverAfter) {
    HMODULE beforeStep = ::LoadLibraryW(Planted);
    ASSERT_NE(beforeStep, nullptr)
        << "the planted library is not beside the test program, error " << ::GetLastError();
    EXPECT_NE(::GetProcAddress(beforeStep, "QvPlanted"), nullptr);
    ::FreeLibrary(beforeStep);

    app::RestrictDllSearch();

    HMODULE afterStep = ::LoadLibraryW(Planted);
    const DWORD error = ::GetLastError();
    EXPECT_EQ(afterStep, nullptr) << "the planted library is loaded";
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    if (afterStep != nullptr)
        ::FreeLibrary(afterStep);
}

} // namespace
