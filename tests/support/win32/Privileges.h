// Reading the privileges of a process's token, as Windows checks them.
#pragma once

#include <windows.h>

#include <string>

namespace win32test {

// How the token of PROCESS (a handle with PROCESS_QUERY_INFORMATION) holds the privilege NAME
// (SE_SHUTDOWN_NAME, say): "enabled", "disabled", "not held", or what kept it from being read.
std::string PrivilegeState(HANDLE process, const wchar_t* name);

} // namespace win32test
