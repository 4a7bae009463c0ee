// A program started from outside, as the shell would start it, and ended with its owner.
#pragma once

#include "support/win32/Wait.h"

#include <windows.h>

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
    // Starts `exe` (a Windows path); throws std::runtime_error when it cannot. `show`, when given,
    // is the shell's start request for the window (STARTF_USESHOWWINDOW with that wShowWindow).
    static TProcess Start(const std::wstring& exe, std::optional<WORD> show = std::nullopt);

    TProcess(TProcess&&) noexcept = default;
    TProcess& operator=(TProcess&&) = delete;
    ~TProcess();

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    // The exit code, once the process has ended within `boundMs`.
    std::optional<DWORD> WaitForExit(DWORD boundMs = PatienceMs) const;

private:
    TProcess(THandle process, DWORD id) : process_(std::move(process)), id_(id) {}

    THandle process_;
    DWORD id_;
};

} // namespace win32test
