#include "ExeUnderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

std::wstring exePath;

std::wstring widen(const char* text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(length > 0 ? length - 1 : 0, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    return wide;
}

} // namespace

const std::wstring& exeUnderTest() {
    return exePath;
}

TDataModule::TDataModule(const std::wstring& path)
    : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
    if (module_ == nullptr) {
        throw std::runtime_error("cannot map the program as a data file, error " +
                                 std::to_string(GetLastError()));
    }
}

TDataModule::~TDataModule() {
    FreeLibrary(module_);
}

std::span<const std::byte> TDataModule::resource(const wchar_t* type, const wchar_t* name) const {
    HRSRC found = FindResourceW(module_, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module_, found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const std::byte*>(LockResource(loaded)), SizeofResource(module_, found)};
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH-OF-Quorvandel.exe\n", argv[0]);
        return 2;
    }
    exePath = widen(argv[1]);
    // The build passes a path with forward slashes; the loader wants backslashes.
    std::replace(exePath.begin(), exePath.end(), L'/', L'\\');
    return RUN_ALL_TESTS();
}
