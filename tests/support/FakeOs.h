// A scriptable stand-in for the operating system: a settable clock and locale, standard output
// handles of every kind, a token and shutdown service whose steps can fail, and a window timer
// that can refuse. Every call is recorded, in order, for tests to inspect.
#pragma once

#include "os/Os.h"

#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

class TFakeOs : public os::TOs {
public:
    // Clock: it reads the first of Readings while there are any, taking each once, then Now.
    // OnClockRead, when set, runs at every reading.
    os::TSystemTime Now{2026, 12, 2, 15, 9, 5, 7, 0};
    std::deque<os::TSystemTime> Readings;
    std::function<void()> OnClockRead;

    // Regional settings; an item missing from the map cannot be read. OnLocaleRead, when set, runs
    // at every read.
    std::map<os::TLocaleItem, std::wstring> Locale;
    std::function<void()> OnLocaleRead;

    // Standard output: the process's handle (the one it started with until SetStdOutput), its
    // type, and what each write does.
    os::THandle StdOutput = reinterpret_cast<os::THandle>(0x100);
    os::TFileType StdOutputType = os::TFileType::Disk;
    std::uint32_t WriteError = 0;    // 0: writes succeed
    std::vector<std::string> Writes; // every successful write, as one string each

    // Token, privilege and shutdown.
    os::THandle Token = reinterpret_cast<os::THandle>(0x200);
    bool OpenTokenSucceeds = true;
    os::TLuid ShutdownLuid{19, 0};
    std::uint32_t AdjustLastError = 0; // last error left by AdjustTokenPrivileges
    bool ExitSucceeds = true;
    bool InitiateShutdownSucceeds = true;
    // The answers to the next shutdown requests, of either call, taken one a request: 0 accepts,
    // any other value refuses with that last error. Once they are used up, ExitSucceeds and
    // InitiateShutdownSucceeds answer.
    std::deque<std::uint32_t> ShutdownAnswers;
    // The sessions of the process and of the console, both 1 as under Wine; nothing where Windows
    // cannot tell the process's, or while no session is attached to the console.
    std::optional<std::uint32_t> ProcessSession = 1;
    std::optional<std::uint32_t> ConsoleSession = 1;

    // Window timers. The one on TimerWindow (every one while that is unset) is the program's:
    // its calls are recorded, it can refuse, and it ticks only as a test sends its messages. A
    // setting takes effect before its call is recorded, so that a test that fails the next
    // allocation still finds it set. Any other (the hints') goes on to OtherTimers when there is
    // one, so that it really runs.
    bool TimerSucceeds = true;
    bool UncoalescedTimers = false; // SetCoalescableTimer exists, as from Windows 8 on
    std::map<std::uintptr_t, std::uint32_t> RunningTimers; // id -> interval, the program's
    os::THandle TimerWindow = nullptr;
    os::TOs* OtherTimers = nullptr;

    // Power requests.
    bool ExecutionStateSucceeds = true;

    // Resolutions: the system's, and every window's and monitor's, answered only when set (as
    // Windows does where it can tell them).
    unsigned SystemDpi = 96;
    std::optional<unsigned> WindowDpi;
    std::optional<unsigned> MonitorDpi;
    // What a window's frame adds to its client area, for a window of one style and extended style
    // at one resolution; none for any other (all of them, as on Windows before 10 version 1607).
    struct TFrame {
        std::uint32_t Style = 0;
        std::uint32_t ExtendedStyle = 0;
        unsigned Dpi = 0;
        auto operator<=>(const TFrame&) const = default;
    };
    std::map<TFrame, os::TSize> NonClientSizes;

    // Everything asked of the operating system, one line a call, e.g. "ExitWindowsEx(5, 0)".
    std::vector<std::string> Calls;

    std::uint32_t LastError = 0;

    void RestrictDllSearch() override;
    os::TSystemTime GetLocalTime() override;
    std::optional<std::wstring> GetLocaleInfoW(os::TLocaleItem item) override;
    void SetThreadLocaleToUserDefault() override;
    os::THandle GetStdOutput() override;
    void SetStdOutput(os::THandle handle) override;
    os::TFileType GetFileType(os::THandle handle) override;
    std::uint32_t WriteFile(os::THandle handle, const char* data, std::size_t size) override;
    bool CloseHandle(os::THandle handle) override;
    os::THandle GetCurrentProcess() override;
    bool OpenProcessToken(os::THandle process, std::uint32_t access, os::THandle* token) override;
    bool LookupPrivilegeValueA(const char* systemName, const char* name, os::TLuid* luid) override;
    bool AdjustTokenPrivileges(os::THandle token, bool disableAll,
                               const os::TTokenPrivileges* newState, std::uint32_t bufferLength,
                               os::TTokenPrivileges* previousState,
                               std::uint32_t* returnLength) override;
    std::uint32_t GetLastError() override;
    bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    bool InitiateSystemShutdownExW(std::uint32_t timeout, bool forceAppsClosed,
                                   bool rebootAfterShutdown, std::uint32_t reason) override;
    std::optional<std::uint32_t> GetProcessSessionId() override { return ProcessSession; }
    std::optional<std::uint32_t> GetConsoleSessionId() override { return ConsoleSession; }
    bool SetTimer(os::THandle window, std::uintptr_t id, std::uint32_t milliseconds) override;
    bool HasUncoalescedTimers() override;
    bool SetUncoalescedTimer(os::THandle window, std::uintptr_t id,
                             std::uint32_t milliseconds) override;
    bool KillTimer(os::THandle window, std::uintptr_t id) override;
    bool SetThreadExecutionState(std::uint32_t flags) override;
    void FlashWindowEx(os::THandle window, std::uint32_t flags) override;
    void MessageBeep(std::uint32_t type) override;
    unsigned GetSystemDpi() override { return SystemDpi; }
    std::optional<unsigned> GetDpiForWindow(os::THandle) override { return WindowDpi; }
    std::optional<unsigned> GetDpiForMonitor(os::THandle) override { return MonitorDpi; }
    std::optional<os::TSize>
    GetNonClientSizeForDpi(std::uint32_t style, std::uint32_t extendedStyle, unsigned dpi) override;

    // The calls whose name starts with `prefix`.
    std::vector<std::string> CallsTo(const std::string& prefix) const;

private:
    // A shutdown request's answer: the next of ShutdownAnswers while there are any, else refused,
    // as for want of the privilege, unless it `succeeds`.
    bool AnswerShutdownRequest(bool succeeds);
    bool IsProgramTimer(os::THandle window) const;
    // Sets the program's timer, recorded as the system's `function` called with `arguments`.
    bool SetProgramTimer(const char* function, std::uintptr_t id, std::uint32_t milliseconds,
                         const char* arguments);
};

// The process pseudo-handle the fake hands out.
inline const os::THandle FakeProcess = reinterpret_cast<os::THandle>(-1);

// A handle as the call log writes it, e.g. in "CloseHandle(...)".
std::string HandleText(os::THandle handle);

} // namespace fake
