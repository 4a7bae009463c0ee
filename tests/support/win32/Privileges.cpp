#include "support/win32/Privileges.h"

#include "support/win32/Process.h"

#include <vector>

namespace win32test {

std::string PrivilegeState(HANDLE process, const wchar_t* name) {
    HANDLE opened = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &opened))
        return "token not readable, error " + std::to_string(::GetLastError());
    const THandle token(opened);
    LUID privilege{};
    if (!::LookupPrivilegeValueW(nullptr, name, &privilege))
        return "privilege unknown";
    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenPrivileges, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (size == 0 ||
        !::GetTokenInformation(token.get(), TokenPrivileges, buffer.data(), size, &size))
        return "privileges not readable, error " + std::to_string(::GetLastError());
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
        if (entry.Luid.LowPart == privilege.LowPart && entry.Luid.HighPart == privilege.HighPart)
            return (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0 ? "enabled" : "disabled";
    }
    return "not held";
}

} // namespace win32test
