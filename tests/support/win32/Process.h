// A program started from outside, as the shell would start it, and ended with its owner.
#pragma once

#include "support/win32/Wait.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace win32test {

struct THandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using THandle = std::unique_ptr<void, THandleCloser>;

// A started program. One still running when its owner goes (a test that failed half-way) is ended,
// so that it cannot disturb what comes next.
class TProcess {
public:
    // Starts `exe` (a Windows path) with this process's token less the shutdown privilege
    // (RestrictedToken.h), so that it cannot shut down the machine; throws std::runtime_error,
    // naming the call that failed, when it cannot, and never starts it with the full token.
    // `show`, when given, is the shell's start request for the window (STARTF_USESHOWWINDOW with
    // that wShowWindow); `output`, when given, a handle for its standard output, the only handle
    // it inherits (InheritedHandles.h): it inherits none when none is given.
    static TProcess Start(const std::wstring& exe, std::optional<WORD> show = std::nullopt,
                          HANDLE output = nullptr);
    // Starts `exe` with this process's own token, shutdown privilege and all: only for a driver
    // that runs in a Wine session of its own, whose end is what a shutdown request brings.
    // Defined in FullTokenStart.cpp, a library of its own, which no listed test links.
    static TProcess StartWithFullToken(const std::wstring& exe);

    TProcess(TProcess&&) noexcept = default;
    TProcess& operator=(TProcess&&) = delete;
    ~TProcess();

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    // The exit code, once the process has ended within `boundMs`.
    std::optional<DWORD> WaitForExit(DWORD boundMs = PatienceMs) const;

private:
    // CreateProcessW or CreateProcessAsUserW with the command line, the handle inheritance, the
    // creation flags, the start-up information and what it fills in.
    using TCreate = std::function<BOOL(wchar_t* commandLine, BOOL inherit, DWORD flags,
                                       STARTUPINFOW& startup, PROCESS_INFORMATION& started)>;
    // Starts `exe` through `create` (the call named `call` in a failure).
    static TProcess Launch(const std::wstring& exe, std::optional<WORD> show, HANDLE output,
                           const char* call, const TCreate& create);

    TProcess(THandle process, DWORD id) : process_(std::move(process)), id_(id) {}

    THandle process_;
    DWORD id_;
};

} // namespace win32test
