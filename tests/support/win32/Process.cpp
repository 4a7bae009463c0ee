#include "support/win32/Process.h"

#include <stdexcept>

namespace win32test {

TProcess TProcess::Start(const std::wstring& exe, std::optional<WORD> show) {
    // CreateProcessW may write into the command line.
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (show) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *show;
    }
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started))
        throw std::runtime_error("cannot start the program, error " +
                                 std::to_string(::GetLastError()));
    ::CloseHandle(started.hThread);
    return TProcess(THandle(started.hProcess), started.dwProcessId);
}

TProcess::~TProcess() {
    if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), PatienceMs);
    }
}

std::optional<DWORD> TProcess::WaitForExit(DWORD boundMs) const {
    if (::WaitForSingleObject(process_.get(), boundMs) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    ::GetExitCodeProcess(process_.get(), &code);
    return code;
}

} // namespace win32test
