#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

namespace {

std::wstring exePath;

} // namespace

const std::wstring& win32test::ExeUnderTest() {
    return exePath;
}

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %ls PATH-OF-Quorvandel.exe\n", argv[0]);
        return 2;
    }
    // The build passes a full path with forward slashes, the test bundle's list a name in the
    // current folder; the full path, with backslashes, is what the loader wants.
    const DWORD size = GetFullPathNameW(argv[1], 0, nullptr, nullptr);
    exePath.resize(size);
    exePath.resize(GetFullPathNameW(argv[1], size, exePath.data(), nullptr));
    return RUN_ALL_TESTS();
}
