#include "support/win32/Process.h"

#include "support/win32/InheritedHandles.h"
#include "support/win32/RestrictedToken.h"

#include <stdexcept>
#include <string>

namespace win32test {

TProcess TProcess::Start(const std::wstring& exe, std::optional<WORD> show, HANDLE output) {
    const THandle token = TokenWithoutShutdown();
    return Launch(exe, show, output, "CreateProcessAsUserW",
                  [&](wchar_t* commandLine, BOOL inherit, DWORD flags, STARTUPINFOW& startup,
                      PROCESS_INFORMATION& started) {
                      return ::CreateProcessAsUserW(token.get(), exe.c_str(), commandLine, nullptr,
                                                    nullptr, inherit, flags, nullptr, nullptr,
                                                    &startup, &started);
                  });
}

TProcess TProcess::Launch(const std::wstring& exe, std::optional<WORD> show, HANDLE output,
                          const char* call, const TCreate& create) {
    // CreateProcessW and CreateProcessAsUserW may write into the command line.
    std::wstring commandLine = L"\"" + exe + L"\"";
    // The child inherits the output's handle alone: none of the test's other inheritable handles
    // (the runner's or ctest's output pipe among them) stays open in a child that outlives it.
    TInheritedHandles inherited({output});
    STARTUPINFOW& startup = inherited.Startup().StartupInfo;
    if (show) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = *show;
    }
    if (output) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
    }
    PROCESS_INFORMATION started{};
    // Wine on a busy machine now and then fails a start with ERROR_INTERNAL_ERROR: the new process
    // died in Wine's own start-up, before any of the program ran. A person would start it again.
    constexpr int StartTries = 3;
    for (int tries = 1;
         !create(commandLine.data(), inherited.Inherit(), inherited.Flags(), startup, started);
         ++tries) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_INTERNAL_ERROR || tries == StartTries)
            throw std::runtime_error(std::string("cannot start the program: ") + call +
                                     " failed, error " + std::to_string(error));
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
