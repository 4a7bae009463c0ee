// Measures one start of a program under test, printed as one line of key=value pairs:
//   startup_ms              from just before the process is created to its main window visible
//   peak_working_set_kib    the peak working set once the window is up and the program idle
//   private_kib             the private bytes then
// Usage: QuorvandelProbe EXE WINDOW-CLASS [--armed]. With --armed the probe then arms the program
// for two hours from now (so it never fires), prints "armed", and leaves it ticking until a line
// (or the end) comes on its standard input; whoever drives the probe measures the processor time
// in between. The program is ended afterwards.
#include "ProbeWindows.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

// Once the window is up, the time the program is given to finish painting before it is measured.
constexpr DWORD SettleMs = 1000;

double Seconds(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

LONGLONG Now() {
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

int Fail(const char* what) {
    std::fprintf(stderr, "QuorvandelProbe: %s\n", what);
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return Fail("usage: QuorvandelProbe EXE WINDOW-CLASS [--armed]");
    const wchar_t* windowClass = argv[2];
    const bool armed = argc > 3 && std::wstring(argv[3]) == L"--armed";

    const LONGLONG start = Now();
    std::optional<win32test::TProcess> child;
    try {
        child.emplace(win32test::TProcess::Start(argv[1]));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    HWND window = nullptr;
    if (!win32test::WaitUntil(
            [&] { return (window = probe::VisibleWindow(child->Id(), windowClass)); },
            win32test::PatienceMs, 1))
        return Fail("the main window did not show");
    const double startupMs = Seconds(Now() - start) * 1000.0;

    ::WaitForInputIdle(child->Handle(), win32test::PatienceMs);
    ::Sleep(SettleMs);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(child->Handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof memory);
    // Wine leaves PrivateUsage at 0 and gives the process's private memory as PagefileUsage, which
    // Windows keeps equal to it.
    const SIZE_T privateBytes =
        memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
    std::printf("startup_ms=%.1f peak_working_set_kib=%zu private_kib=%zu\n", startupMs,
                memory.PeakWorkingSetSize / 1024, privateBytes / 1024);
    if (!armed)
        return 0;

    SYSTEMTIME now;
    ::GetLocalTime(&now);
    if (!probe::Arm(window, (now.wHour + 2) % 24, now.wMinute, win32test::PatienceMs))
        return Fail("the program did not arm");
    const std::wstring armedCaption = win32test::WindowText(window);
    std::printf("armed\n");
    std::fflush(stdout);
    char line[16];
    std::fgets(line, sizeof line, stdin);
    // The clock in the caption has moved on: the program ticked all along.
    if (win32test::WindowText(window) == armedCaption)
        return Fail("the program stopped ticking");
    return 0;
}
