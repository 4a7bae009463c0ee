// The start with this process's full token, kept out of the library every test links: no listed
// test can start a program that may shut down the machine.
#include "support/win32/Process.h"

namespace win32test {

TProcess TProcess::StartWithFullToken(const std::wstring& exe) {
    return Launch(exe, std::nullopt, nullptr, "CreateProcessW",
                  [&](wchar_t* commandLine, BOOL inherit, DWORD flags, STARTUPINFOW& startup,
                      PROCESS_INFORMATION& started) {
                      return ::CreateProcessW(exe.c_str(), commandLine, nullptr, nullptr, inherit,
                                              flags, nullptr, nullptr, &startup, &started);
                  });
}

} // namespace win32test
