// The restriction of the library search, given the functions it calls, so that a test can have
// Windows lack the first or refuse it.
#pragma once

#include <windows.h>

namespace os {

using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
using TSetDllDirectory = BOOL(WINAPI*)(LPCWSTR);

// Restricts the search for a library loaded by its bare name to the system folder with
// `setDefaultDllDirectories`, as found in this Windows (null where it is missing, as on Windows 7
// without update KB2533623); where it is missing or refuses, takes at least the current folder
// out of the search with `setDllDirectory(L"")`.
inline void RestrictDllSearchWith(TSetDefaultDllDirectories setDefaultDllDirectories,
                                  TSetDllDirectory setDllDirectory) {
    if (setDefaultDllDirectories == nullptr ||
        !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        setDllDirectory(L"");
}

} // namespace os
