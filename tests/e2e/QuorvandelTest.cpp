#include "QuorvandelTest.h"

#include <algorithm>
#include <cstdio>

namespace {

std::wstring exePath;

} // namespace

const std::wstring& quorvandelExe() {
    return exePath;
}

void QuorvandelTest::SetUp() {
    process_.emplace(e2e::TProcess::launch(quorvandelExe()));
    const DWORD id = process_->id();
    ASSERT_TRUE(e2e::waitUntil([&] {
        form_ = e2e::findWindow(id, L"TForm1");
        return form_ != nullptr && IsWindowVisible(form_);
    })) << "the main form did not appear";
    application_ = e2e::findWindow(id, L"TApplication");
    ASSERT_NE(application_, nullptr) << "the program has no application window";
}

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_tests PATH-OF-Quorvandel.exe\n");
        return 2;
    }
    exePath = argv[1];
    // The build passes the path with forward slashes.
    std::replace(exePath.begin(), exePath.end(), L'/', L'\\');
    return RUN_ALL_TESTS();
}
