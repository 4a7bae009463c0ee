#include "app/DllSearch.h"

#include <windows.h>

namespace app {

void RestrictDllSearch() {
    // Windows 8 and later have it, Windows 7 only with the update: looked up, or the exe would
    // not start on a plain Windows 7.
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const FARPROC found =
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    const auto setDefaultDllDirectories =
        reinterpret_cast<TSetDefaultDllDirectories>(reinterpret_cast<void (*)()>(found));
    if (setDefaultDllDirectories == nullptr ||
        !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        ::SetDllDirectoryW(L"");
}

} // namespace app
