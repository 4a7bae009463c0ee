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
    // Wine on a busy machine now and then fails a start with ERROR_INTERNAL_ERROR: the new process
    // died in Wine's own start-up, before any of the program ran. A person would start it again.
    constexpr int StartTries = 3;
    for (int tries = 1; !::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                          0, nullptr, nullptr, &startup, &started);
         ++tries) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_INTERNAL_ERROR || tries == StartTries)
            throw std::runtime_error("cannot start the program, error " + std::to_string(error));
    }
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
