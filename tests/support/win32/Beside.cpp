#include "support/win32/Beside.h"

#include <windows.h>

namespace win32test {

std::wstring ThisProgramPath() {
    // The longest path Windows gives, so that a bundle unpacked deep in a folder tree is found too.
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::wstring BesideThisProgram(const std::wstring& name) {
    std::wstring path = ThisProgramPath();
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + name;
}

} // namespace win32test
