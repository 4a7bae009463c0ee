// Whether this process runs under Wine: for what only a Wine session may do (request a real
// shutdown), and for comparisons with pictures that Wine drew.
#pragma once

#include <windows.h>

namespace win32test {

inline bool UnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace win32test
