#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    exePath = argv[1];
    // The build passes the path with forward slashes; the loader wants backslashes.
    std::replace(exePath.begin(), exePath.end(), L'/', L'\\');
    return RUN_ALL_TESTS();
}
