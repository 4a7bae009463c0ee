// The operating-system seam on Win32.
#pragma once

#include "os/Os.h"
#include "os/win32/SystemFunction.h"

namespace os {

class TWin32Os final : public TOs {
public:
    void RestrictDllSearch() override;
    TSystemTime GetLocalTime() override;
    std::optional<std::wstring> GetLocaleInfoW(TLocaleItem item) override;
    void SetThreadLocaleToUserDefault() override;
    THandle GetStdOutput() override;
    void SetStdOutput(THandle handle) override;
    TFileType GetFileType(THandle handle) override;
    std::uint32_t WriteFile(THandle handle, const char* data, std::size_t size) override;
    bool CloseHandle(THandle handle) override;
    THandle GetCurrentProcess() override;
    bool OpenProcessToken(THandle process, std::uint32_t access, THandle* token) override;
    bool LookupPrivilegeValueA(const char* systemName, const char* name, TLuid* luid) override;
    bool AdjustTokenPrivileges(THandle token, bool disableAll, const TTokenPrivileges* newState,
                               std::uint32_t bufferLength, TTokenPrivileges* previousState,
                               std::uint32_t* returnLength) override;
    std::uint32_t GetLastError() override;
    bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    bool InitiateSystemShutdownExW(std::uint32_t timeout, bool forceAppsClosed,
                                   bool rebootAfterShutdown, std::uint32_t reason) override;
    std::optional<std::uint32_t> GetProcessSessionId() override;
    std::optional<std::uint32_t> GetConsoleSessionId() override;
    bool SetTimer(THandle window, std::uintptr_t id, std::uint32_t milliseconds) override;
    bool HasUncoalescedTimers() override;
    bool SetUncoalescedTimer(THandle window, std::uintptr_t id,
                             std::uint32_t milliseconds) override;
    bool KillTimer(THandle window, std::uintptr_t id) override;
    bool SetThreadExecutionState(std::uint32_t flags) override;
    void FlashWindowEx(THandle window, std::uint32_t flags) override;
    void MessageBeep(std::uint32_t type) override;
    unsigned GetSystemDpi() override;
    std::optional<unsigned> GetDpiForWindow(THandle window) override;
    std::optional<unsigned> GetDpiForMonitor(THandle monitor) override;
    std::optional<TSize> GetNonClientSizeForDpi(std::uint32_t style, std::uint32_t extendedStyle,
                                                unsigned dpi) override;

private:
    // SetCoalescableTimer, which Windows has from Windows 8 on, or null: found once, not at every
    // tick.
    const decltype(&::SetCoalescableTimer) setCoalescableTimer_ =
        FindSystemFunction<decltype(&::SetCoalescableTimer)>(L"user32.dll", "SetCoalescableTimer");
    // AdjustWindowRectExForDpi, which Windows has from Windows 10 version 1607 on, or null (the
    // headers declare it only for programs that require Windows 10).
    using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const TAdjustWindowRectExForDpi adjustWindowRectExForDpi_ =
        FindSystemFunction<TAdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    // Asked for by the first question about a monitor, not at start-up.
    TSystemLibrary shcore_{L"shcore.dll"};
};

} // namespace os
