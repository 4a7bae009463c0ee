// The one seam between the program and the operating system.
//
// Everything above this layer asks the current TOs for the clock, the regional settings, the
// standard output handle, the process token, the sessions, the shutdown request, the window timer,
// the power request, the taskbar button's flash, the warning sound, the resolutions of the screens
// and a window frame's size at each, and the restriction of the library search. The program
// installs the Win32 implementation at start-up; tests install a fake to fix a clock, a locale or
// a failure. This header is portable: it carries no <windows.h>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace os {

// An operating-system handle, opaque above this layer.
using THandle = void*;

struct TSystemTime {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t DayOfWeek = 0;
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Milliseconds = 0;
};

// A locally unique identifier, laid out as the system's.
struct TLuid {
    std::uint32_t LowPart = 0;
    std::int32_t HighPart = 0;
};

// The system's token-privileges record with room for exactly one entry.
struct TLuidAndAttributes {
    TLuid Luid;
    std::uint32_t Attributes = 0;
};
struct TTokenPrivileges {
    std::uint32_t PrivilegeCount = 0;
    TLuidAndAttributes Privileges[1];
};

enum class TFileType { Unknown, Disk, Char, Pipe };

// A width and a height, in pixels.
struct TSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Access to the process token for changing its privileges (the system's TOKEN_ADJUST_PRIVILEGES
// and TOKEN_QUERY).
inline constexpr std::uint32_t TokenAdjustPrivileges = 0x20u;
inline constexpr std::uint32_t TokenQuery = 0x08u;
// A privilege's attribute that enables it (SE_PRIVILEGE_ENABLED).
inline constexpr std::uint32_t SePrivilegeEnabled = 0x2u;

// Flags of the shutdown request (EWX_SHUTDOWN, EWX_FORCE): every program is closed unasked.
inline constexpr std::uint32_t EwxShutdown = 0x1u;
inline constexpr std::uint32_t EwxForce = 0x4u;
// The reason given with it (SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER |
// SHTDN_REASON_FLAG_PLANNED): the user chose the time, so the shutdown is planned and not logged
// as unexpected.
inline constexpr std::uint32_t ShutdownReasonPlannedOther = 0x80000000u;
// The last error of a shutdown request refused because a shutdown is already under way
// (ERROR_SHUTDOWN_IN_PROGRESS).
inline constexpr std::uint32_t ErrorShutdownInProgress = 1115u;

// Flags of the thread's power request (the system's ES_ values): with Continuous alone the request
// ends.
inline constexpr std::uint32_t EsContinuous = 0x80000000u;
inline constexpr std::uint32_t EsSystemRequired = 0x00000001u;

// Flags of a window's flash (the system's FLASHW_ values): Stop ends it.
inline constexpr std::uint32_t FlashStop = 0;
inline constexpr std::uint32_t FlashTray = 0x2u;
inline constexpr std::uint32_t FlashTimer = 0x4u;

// The sound of the system's warning (the system's MB_ICONWARNING), as the user's sound scheme
// sets it.
inline constexpr std::uint32_t BeepWarning = 0x30u;

// Regional settings the program reads (values of the system's LCTYPE constants).
enum class TLocaleItem : std::uint32_t {
    TimeSeparator = 0x1E,  // LOCALE_STIME
    TimeFormatFlag = 0x23, // LOCALE_ITIME: 0 = 12-hour clock, 1 = 24-hour clock
    LeadingZero = 0x25,    // LOCALE_ITLZERO: 1 = hour with a leading zero
    AmDesignator = 0x28,   // LOCALE_S1159
    PmDesignator = 0x29,   // LOCALE_S2359
    MarkerBefore = 0x1005, // LOCALE_ITIMEMARKPOSN: 1 = AM/PM before the time
};

class TOs {
public:
    virtual ~TOs() = default;

    // Restricts the search for a library loaded by its bare name to the system folder, so that
    // one placed beside the exe (a Downloads folder, where a web page may have dropped one named
    // like a system library) or in the current folder is never loaded; where Windows cannot
    // (Windows 7 without update KB2533623), it only takes the current folder out of the search.
    // It cannot be undone in the process: the start-up does it first, before anything loads a
    // library.
    virtual void RestrictDllSearch() = 0;

    // Clock.
    virtual TSystemTime GetLocalTime() = 0;

    // The user's current regional setting as wide text (UTF-16 on Windows), as the system gives it,
    // without the terminating NUL, or nothing when it cannot be read.
    virtual std::optional<std::wstring> GetLocaleInfoW(TLocaleItem item) = 0;
    // Puts the calling thread's locale back to the user's default, so that reads see a locale
    // the user has switched to since the thread started. On failure the thread keeps its own.
    virtual void SetThreadLocaleToUserDefault() = 0;

    // Standard output and plain handle writes. WriteFile answers 0 when every byte was written,
    // else the system's error code.
    virtual THandle GetStdOutput() = 0;
    // Makes `handle` the process's standard output handle; nullptr leaves it with none.
    virtual void SetStdOutput(THandle handle) = 0;
    virtual TFileType GetFileType(THandle handle) = 0;
    virtual std::uint32_t WriteFile(THandle handle, const char* data, std::size_t size) = 0;
    virtual bool CloseHandle(THandle handle) = 0;

    // Process token, privilege and shutdown.
    virtual THandle GetCurrentProcess() = 0;
    virtual bool OpenProcessToken(THandle process, std::uint32_t access, THandle* token) = 0;
    virtual bool LookupPrivilegeValueA(const char* systemName, const char* name, TLuid* luid) = 0;
    virtual bool AdjustTokenPrivileges(THandle token, bool disableAll,
                                       const TTokenPrivileges* newState, std::uint32_t bufferLength,
                                       TTokenPrivileges* previousState,
                                       std::uint32_t* returnLength) = 0;
    virtual std::uint32_t GetLastError() = 0;
    // Ends every process of the caller's logon session and shuts the system down; false when
    // refused.
    virtual bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
    // Shuts the local machine down whatever session asks, with no message, after `timeout`
    // seconds (at once, with no box, for 0); false when refused.
    virtual bool InitiateSystemShutdownExW(std::uint32_t timeout, bool forceAppsClosed,
                                           bool rebootAfterShutdown, std::uint32_t reason) = 0;
    // The session this process runs in, nothing where Windows cannot tell; the one attached to
    // the physical console, nothing while none is (one is being attached or detached).
    virtual std::optional<std::uint32_t> GetProcessSessionId() = 0;
    virtual std::optional<std::uint32_t> GetConsoleSessionId() = 0;

    // The window timer: ticks arrive as timer messages to `window`. The system may delay a tick
    // to coalesce it with other timers' (the more so while the window is minimised), unless it is
    // set as uncoalesced, which Windows can do from Windows 8 on: HasUncoalescedTimers says
    // whether it can here, and SetUncoalescedTimer may be called only when it says so.
    virtual bool SetTimer(THandle window, std::uintptr_t id, std::uint32_t milliseconds) = 0;
    virtual bool HasUncoalescedTimers() = 0;
    virtual bool SetUncoalescedTimer(THandle window, std::uintptr_t id,
                                     std::uint32_t milliseconds) = 0;
    virtual bool KillTimer(THandle window, std::uintptr_t id) = 0;

    // Keeps the system running (or lets it sleep again) for as long as the calling thread lives;
    // false when refused.
    virtual bool SetThreadExecutionState(std::uint32_t flags) = 0;
    // Flashes the window's taskbar button at the system's rate until told to stop.
    virtual void FlashWindowEx(THandle window, std::uint32_t flags) = 0;
    // Plays the sound the user's scheme gives to `type` (nothing, when it gives none).
    virtual void MessageBeep(std::uint32_t type) = 0;

    // Resolutions, in pixels per inch. The system's is fixed when the user signs in. A window's
    // (Windows 10 version 1607 on) and a monitor's (8.1 on) follow their monitor's scale now;
    // nothing where Windows cannot tell them.
    virtual unsigned GetSystemDpi() = 0;
    virtual std::optional<unsigned> GetDpiForWindow(THandle window) = 0;
    virtual std::optional<unsigned> GetDpiForMonitor(THandle monitor) = 0;
    // What a window's frame (borders and caption) adds to its client area's width and height, for
    // a window of the system's `style` and `extendedStyle`, without a menu, at a resolution of
    // `dpi` (Windows 10 version 1607 on); nothing where Windows cannot tell it.
    virtual std::optional<TSize>
    GetNonClientSizeForDpi(std::uint32_t style, std::uint32_t extendedStyle, unsigned dpi) = 0;
};

// The implementation in force. Using it before one is installed is a programming error.
TOs& Current();

// Installs an implementation for the life of the scope and puts the previous one back after.
class TOsScope {
public:
    explicit TOsScope(TOs& os);
    ~TOsScope();
    TOsScope(const TOsScope&) = delete;
    TOsScope& operator=(const TOsScope&) = delete;

private:
    TOs* previous_;
};

} // namespace os
