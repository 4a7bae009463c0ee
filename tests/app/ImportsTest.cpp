// What the program imports, read from its import table: only libraries and functions that
// Windows 7 has, so that it starts there. The functions of later Windows (per-monitor DPI, the
// uncoalesced timer, the DLL search that Windows 7 has only with an update) are looked up while
// it runs instead.
#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <dbghelp.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The imported functions of each library (its name in lower case), read from the file.
std::map<std::string, std::set<std::string>> Imports(const std::wstring& exe) {
    std::ifstream file(exe.c_str(), std::ios::binary);
    std::vector<char> image{std::istreambuf_iterator<char>(file), {}};
    const auto base = reinterpret_cast<PVOID>(image.data());
    IMAGE_NT_HEADERS* headers = ImageNtHeader(base);
    if (headers == nullptr)
        return {};
    auto at = [&](DWORD rva) { return ImageRvaToVa(headers, base, rva, nullptr); };
    ULONG size = 0;
    auto* entry = static_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        ImageDirectoryEntryToData(base, FALSE, IMAGE_DIRECTORY_ENTRY_IMPORT, &size));
    std::map<std::string, std::set<std::string>> imports;
    for (; entry != nullptr && entry->Name != 0; ++entry) {
        std::string library = static_cast<const char*>(at(entry->Name));
        std::transform(library.begin(), library.end(), library.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto& functions = imports[library];
        const DWORD names =
            entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk;
        for (auto* thunk = static_cast<IMAGE_THUNK_DATA*>(at(names)); thunk->u1.AddressOfData != 0;
             ++thunk) {
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                continue;
            const auto* byName =
                static_cast<IMAGE_IMPORT_BY_NAME*>(at(static_cast<DWORD>(thunk->u1.AddressOfData)));
            functions.insert(reinterpret_cast<const char*>(byName->Name));
        }
    }
    return imports;
}

TEST(Imports, OnlyWhatWindows7Has) {
    const auto imports = Imports(win32test::ExeUnderTest());
    ASSERT_FALSE(imports.empty()) << "no import table read";
    const std::set<std::string> windows7 = {"advapi32.dll", "comctl32.dll", "gdi32.dll",
                                            "kernel32.dll", "msvcrt.dll",   "user32.dll"};
    for (const auto& [library, functions] : imports)
        EXPECT_TRUE(windows7.count(library))
            << library << " is not one of the Windows 7 libraries the program may use";
    // The functions of Windows 8, 8.1 and 10 (and of 7 with update KB2533623), which the program
    // finds while it runs.
    const char* const later[] = {"SetCoalescableTimer",
                                 "GetDpiForWindow",
                                 "GetDpiForSystem",
                                 "GetDpiForMonitor",
                                 "AdjustWindowRectExForDpi",
                                 "SystemParametersInfoForDpi",
                                 "GetSystemMetricsForDpi",
                                 "EnableNonClientDpiScaling",
                                 "SetThreadDpiAwarenessContext",
                                 "SetProcessDpiAwarenessContext",
                                 "SetProcessDpiAwareness",
                                 "SetDefaultDllDirectories"};
    for (const auto& [library, functions] : imports)
        for (const char* function : later)
            EXPECT_FALSE(functions.count(function)) << library << " " << function;
}

} // namespace
