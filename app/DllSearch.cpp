#include "app/DllSearch.h"

#include "os/win32/SystemFunction.h"

#include <windows.h>

namespace app {

void RestrictDllSearch() {
    // Windows 8 and later have it, Windows 7 only with the update: looked up, or the exe would
    // not start on a plain Windows 7.
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDllDirectories = os::FindSystemFunction<TSetDefaultDllDirectories>(
        L"kernel32.dll", "SetDefaultDllDirectories");
    if (setDefaultDllDirectories == nullptr ||
        !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        ::SetDllDirectoryW(L"");
}

} // namespace app
