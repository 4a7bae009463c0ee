// How a test program is aware of DPI, read as Windows answers it: each listed test program and its
// helpers carry the manifest of tests/support/win32/TestProgram.manifest, which asks for what
// Quorvandel.exe asks, so that they see the screen's physical pixels as the program does.
#pragma once

#include <windows.h>

#include <string>

namespace win32test {

// This thread's awareness: "per-monitor v2", "per-monitor", "system" or "unaware", from
// GetThreadDpiAwarenessContext (Windows 10 version 1607 on), else GetProcessDpiAwareness (8.1),
// else IsProcessDPIAware; each looked up while the program runs, so that Windows 7 starts it.
std::string ThreadDpiAwareness();

// What is wrong with the manifest of the program `exe` (a Windows path) as Windows reads it at its
// start: empty when it asks for Quorvandel.exe's DPI awareness (dpiAware true, dpiAwareness
// PerMonitorV2, PerMonitor), else what it lacks, in UTF-8.
std::string DpiManifestProblem(const std::wstring& exe);

// What the manifest makes of a program on this Windows: per-monitor v2 where Windows has it (1703
// on), per-monitor where it reads dpiAwareness without v2 (1607), else system aware (Windows 7 to
// 8.1 and 10 before 1607 read only dpiAware).
std::string ManifestDpiAwareness();

// While it lives, this thread is per-monitor aware (v2 where Windows has it), whatever the
// process: its metrics and coordinates are physical pixels. Where Windows has no thread awareness
// (before Windows 10 version 1607) it leaves the process's own.
class TPhysicalPixels {
public:
    TPhysicalPixels();
    ~TPhysicalPixels();
    TPhysicalPixels(const TPhysicalPixels&) = delete;
    TPhysicalPixels& operator=(const TPhysicalPixels&) = delete;

private:
    DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

} // namespace win32test
