#include "ProcessCounters.h"

#include <windows.h>

#include <psapi.h>
#include <winternl.h>

#include <vector>

namespace {

// SystemExtendedHandleInformation: every open handle of the system, with its process.
constexpr auto ExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr NTSTATUS InfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct THandleEntry {
    PVOID Object;
    ULONG_PTR ProcessId;
    ULONG_PTR Handle;
    ULONG Access;
    USHORT CreatorBackTraceIndex;
    USHORT ObjectType;
    ULONG Attributes;
    ULONG Reserved;
};
struct THandleList {
    ULONG_PTR Count;
    ULONG_PTR Reserved;
    THandleEntry Entries[1];
};

// GetProcessHandleCount answers 0 under Wine; the system's handle list is right everywhere.
std::size_t CountHandles() {
    std::vector<char> buffer(1 << 16);
    ULONG length = 0;
    NTSTATUS status;
    while ((status = ::NtQuerySystemInformation(ExtendedHandleInformation, buffer.data(),
                                                static_cast<ULONG>(buffer.size()), &length)) ==
           InfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return 0;
    const auto& list = *reinterpret_cast<const THandleList*>(buffer.data());
    const ULONG_PTR self = ::GetCurrentProcessId();
    std::size_t count = 0;
    for (ULONG_PTR i = 0; i < list.Count; ++i)
        if (list.Entries[i].ProcessId == self)
            ++count;
    return count;
}

// An entry of the GDI handle table that the process environment block points to.
struct TGdiEntry {
    UINT64 Object;
    ULONG Owner;
    UCHAR ExtendedType; // the high bit marks a stock object
    UCHAR Generation;
    UCHAR Type; // 0: free
    UCHAR Flags;
    UINT64 UserPointer;
};
constexpr std::size_t GdiTableSize = 0x10000;
constexpr std::size_t GdiTableOffset = 0xF8; // of GdiSharedHandleTable in the 64-bit PEB

// GetGuiResources answers 0 under Wine, whose GDI handle table is the process's own: its live
// entries, less the stock objects, are the process's GDI objects.
std::size_t CountGdiObjects() {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS))
        return count;
    PROCESS_BASIC_INFORMATION basic{};
    ::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &basic,
                                sizeof basic, nullptr);
    const auto* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
    const auto* table = *reinterpret_cast<const TGdiEntry* const*>(peb + GdiTableOffset);
    if (table == nullptr)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < GdiTableSize; ++i)
        if (table[i].Type != 0 && (table[i].ExtendedType & 0x80) == 0)
            ++count;
    return count;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == ::GetCurrentProcessId()) {
        ++*reinterpret_cast<std::size_t*>(count);
        ::EnumChildWindows(window, &CountWindow, count);
    }
    return TRUE;
}

// Under Wine the USER objects that can pile up here are windows: every one the process owns,
// top-level, child and message-only.
std::size_t CountUserObjects() {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS))
        return count;
    std::size_t count = 0;
    ::EnumWindows(&CountWindow, reinterpret_cast<LPARAM>(&count));
    for (HWND window = ::FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        CountWindow(window, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Wine leaves PrivateUsage at 0 and gives the private memory as PagefileUsage, which Windows keeps
// equal to it.
std::size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(::GetCurrentProcess(),
                           reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    return memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
}

} // namespace

TProcessCounters CountProcessResources() {
    return {CountHandles(), CountGdiObjects(), CountUserObjects(), PrivateBytes()};
}
