#include "Win32Os.h"

#include "os/SystemText.h"
#include "os/win32/DllSearch.h"

#include <windows.h>

#include <cstddef>
#include <limits>

namespace os {

// The portable records must be the system's, byte for byte, so they can be passed straight on.
static_assert(sizeof(TLuid) == sizeof(LUID) && alignof(TLuid) == alignof(LUID));
static_assert(sizeof(TTokenPrivileges) == sizeof(TOKEN_PRIVILEGES));
static_assert(offsetof(TTokenPrivileges, Privileges) == offsetof(TOKEN_PRIVILEGES, Privileges));
static_assert(offsetof(TLuidAndAttributes, Attributes) ==
              offsetof(LUID_AND_ATTRIBUTES, Attributes));
static_assert(sizeof(TSystemTime) == sizeof(SYSTEMTIME));
static_assert(TokenAdjustPrivileges == TOKEN_ADJUST_PRIVILEGES && TokenQuery == TOKEN_QUERY);
static_assert(SePrivilegeEnabled == SE_PRIVILEGE_ENABLED);
static_assert(EwxShutdown == EWX_SHUTDOWN && EwxForce == EWX_FORCE);
static_assert(ShutdownReasonPlannedOther ==
              (SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED));
static_assert(EsContinuous == ES_CONTINUOUS && EsSystemRequired == ES_SYSTEM_REQUIRED);
static_assert(FlashStop == FLASHW_STOP && FlashTray == FLASHW_TRAY && FlashTimer == FLASHW_TIMER);
static_assert(BeepWarning == MB_ICONWARNING);

void TWin32Os::RestrictDllSearch() {
    // Windows 8 and later have it, Windows 7 only with the update: looked up, or the exe would
    // not start on a plain Windows 7.
    RestrictDllSearchWith(
        FindSystemFunction<TSetDefaultDllDirectories>(L"kernel32.dll", "SetDefaultDllDirectories"),
        ::SetDllDirectoryW);
}

TSystemTime TWin32Os::GetLocalTime() {
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    return {st.wYear, st.wMonth,  st.wDayOfWeek, st.wDay,
            st.wHour, st.wMinute, st.wSecond,    st.wMilliseconds};
}

std::optional<std::wstring> TWin32Os::GetLocaleInfoW(TLocaleItem item) {
    const LCID locale = ::GetThreadLocale();
    const auto type = static_cast<LCTYPE>(item);
    return ReadSystemText([locale, type](wchar_t* buffer, int capacity) {
        return ::GetLocaleInfoW(locale, type, buffer, capacity);
    });
}

void TWin32Os::SetThreadLocaleToUserDefault() {
    ::SetThreadLocale(LOCALE_USER_DEFAULT);
}

THandle TWin32Os::GetStdOutput() {
    return ::GetStdHandle(STD_OUTPUT_HANDLE);
}

void TWin32Os::SetStdOutput(THandle handle) {
    ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
}

TFileType TWin32Os::GetFileType(THandle handle) {
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return TFileType::Disk;
    case FILE_TYPE_CHAR:
        return TFileType::Char;
    case FILE_TYPE_PIPE:
        return TFileType::Pipe;
    default:
        return TFileType::Unknown;
    }
}

std::uint32_t TWin32Os::WriteFile(THandle handle, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > std::numeric_limits<DWORD>::max()
                                ? std::numeric_limits<DWORD>::max()
                                : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(handle, data, chunk, &written, nullptr))
            return ::GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        data += written;
        size -= written;
    }
    return 0;
}

bool TWin32Os::CloseHandle(THandle handle) {
    return ::CloseHandle(handle) != FALSE;
}

THandle TWin32Os::GetCurrentProcess() {
    return ::GetCurrentProcess();
}

bool TWin32Os::OpenProcessToken(THandle process, std::uint32_t access, THandle* token) {
    return ::OpenProcessToken(process, access, token) != FALSE;
}

bool TWin32Os::LookupPrivilegeValueA(const char* systemName, const char* name, TLuid* luid) {
    return ::LookupPrivilegeValueA(systemName, name, reinterpret_cast<LUID*>(luid)) != FALSE;
}

bool TWin32Os::AdjustTokenPrivileges(THandle token, bool disableAll,
                                     const TTokenPrivileges* newState, std::uint32_t bufferLength,
                                     TTokenPrivileges* previousState, std::uint32_t* returnLength) {
    DWORD length = 0;
    const BOOL ok = ::AdjustTokenPrivileges(
        token, disableAll ? TRUE : FALSE,
        const_cast<TOKEN_PRIVILEGES*>(reinterpret_cast<const TOKEN_PRIVILEGES*>(newState)),
        bufferLength, reinterpret_cast<TOKEN_PRIVILEGES*>(previousState), &length);
    // Keep the call's own last error for the caller, who judges success by it.
    const DWORD error = ::GetLastError();
    if (returnLength != nullptr)
        *returnLength = length;
    ::SetLastError(error);
    return ok != FALSE;
}

std::uint32_t TWin32Os::GetLastError() {
    return ::GetLastError();
}

bool TWin32Os::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    return ::ExitWindowsEx(flags, reason) != FALSE;
}

bool TWin32Os::InitiateSystemShutdownExW(std::uint32_t timeout, bool forceAppsClosed,
                                         bool rebootAfterShutdown, std::uint32_t reason) {
    return ::InitiateSystemShutdownExW(nullptr, nullptr, timeout, forceAppsClosed ? TRUE : FALSE,
                                       rebootAfterShutdown ? TRUE : FALSE, reason) != FALSE;
}

std::optional<std::uint32_t> TWin32Os::GetProcessSessionId() {
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &session))
        return std::nullopt;
    return session;
}

std::optional<std::uint32_t> TWin32Os::GetConsoleSessionId() {
    constexpr DWORD NoConsoleSession = 0xFFFFFFFFu;
    const DWORD session = ::WTSGetActiveConsoleSessionId();
    if (session == NoConsoleSession)
        return std::nullopt;
    return session;
}

bool TWin32Os::SetTimer(THandle window, std::uintptr_t id, std::uint32_t milliseconds) {
    return ::SetTimer(static_cast<HWND>(window), id, milliseconds, nullptr) != 0;
}

bool TWin32Os::HasUncoalescedTimers() {
    return setCoalescableTimer_ != nullptr;
}

bool TWin32Os::SetUncoalescedTimer(THandle window, std::uintptr_t id, std::uint32_t milliseconds) {
    return setCoalescableTimer_(static_cast<HWND>(window), id, milliseconds, nullptr,
                                TIMERV_NO_COALESCING) != 0;
}

bool TWin32Os::KillTimer(THandle window, std::uintptr_t id) {
    return ::KillTimer(static_cast<HWND>(window), id) != FALSE;
}

bool TWin32Os::SetThreadExecutionState(std::uint32_t flags) {
    return ::SetThreadExecutionState(flags) != 0;
}

void TWin32Os::FlashWindowEx(THandle window, std::uint32_t flags) {
    // No count and no rate of its own: with the timer flag it flashes until stopped.
    FLASHWINFO flash{sizeof flash, static_cast<HWND>(window), flags, 0, 0};
    ::FlashWindowEx(&flash);
}

void TWin32Os::MessageBeep(std::uint32_t type) {
    ::MessageBeep(type);
}

unsigned TWin32Os::GetSystemDpi() {
    struct TScreenDC {
        HDC Get = ::GetDC(nullptr);
        ~TScreenDC() { ::ReleaseDC(nullptr, Get); }
    } const screen;
    return static_cast<unsigned>(::GetDeviceCaps(screen.Get, LOGPIXELSY));
}

std::optional<unsigned> TWin32Os::GetDpiForWindow(THandle window) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    const auto getDpiForWindow =
        FindSystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(static_cast<HWND>(window)) : 0;
    return dpi != 0 ? std::optional<unsigned>(dpi) : std::nullopt;
}

std::optional<unsigned> TWin32Os::GetDpiForMonitor(THandle monitor) {
    constexpr int MonitorEffectiveDpi = 0; // MDT_EFFECTIVE_DPI
    using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    const auto getDpiForMonitor =
        FindSystemFunction<TGetDpiForMonitor>(shcore_.Get(), "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (getDpiForMonitor == nullptr ||
        FAILED(getDpiForMonitor(static_cast<HMONITOR>(monitor), MonitorEffectiveDpi, &x, &y)) ||
        y == 0)
        return std::nullopt;
    return y;
}

std::optional<TSize> TWin32Os::GetNonClientSizeForDpi(std::uint32_t style,
                                                      std::uint32_t extendedStyle, unsigned dpi) {
    // The window rectangle around an empty client area at the origin is the frame alone.
    RECT frame{0, 0, 0, 0};
    if (adjustWindowRectExForDpi_ == nullptr ||
        !adjustWindowRectExForDpi_(&frame, style, FALSE, extendedStyle, dpi))
        return std::nullopt;
    return TSize{frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace os
