// Measures one start of a program under test, printed as one line of key=value pairs:
//   startup_ms              from just before the process is created to its main window visible
//   peak_working_set_kib    the peak working set once the window is up and the program idle
//   private_kib             the private bytes then
// Usage: QuorvandelProbe EXE WINDOW-CLASS [--armed | --caption SECONDS | --firing FILE].
// With --armed the probe then arms the program for two hours from now (so it never fires), prints
// "armed", and leaves it ticking until a line (or the end) comes on its standard input; whoever
// drives the probe measures the processor time in between. With --caption it arms the same way and
// watches the clock in the caption for SECONDS, printing how late each second showed after the
// wall clock's second (median, 95th percentile and maximum, in ms). The program is ended
// afterwards. With --firing it arms the next minute (the one after when fewer than two seconds are
// left) and writes to FILE, as soon as the caption announces the shutdown, how far into that
// minute it came (shutdown_ms); the shutdown then ends the probe with every other program of its
// Wine session, so it must run in a session of its own. The program is started with the probe's
// full token, shutdown privilege and all, which no listed test does: its request is meant to work.
#include "ProbeClock.h"
#include "ProbeWindows.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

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

// Prints the median, the 95th percentile (nearest rank) and the maximum of the caption's lateness.
int PrintLateness(std::vector<double> lateness) {
    if (lateness.empty())
        return Fail("the caption showed no clock");
    std::sort(lateness.begin(), lateness.end());
    const std::size_t n = lateness.size();
    const double median = n % 2 ? lateness[n / 2] : (lateness[n / 2 - 1] + lateness[n / 2]) / 2;
    const std::size_t rank = (95 * n + 99) / 100;
    std::printf(
        "caption_median_ms=%.0f caption_p95_ms=%.0f caption_max_ms=%.0f caption_seconds=%zu\n",
        median, lateness[rank - 1], lateness.back(), n);
    return 0;
}

// Arms the next minute that is at least two seconds away, and writes how far into it the shutdown
// was announced to `file`, at once, before the shutdown ends this probe.
int Fire(HWND window, HANDLE program, const wchar_t* file) {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    const int minuteOfDay = (now.wHour * 60 + now.wMinute + (now.wSecond < 58 ? 1 : 2)) % 1440;
    if (!probe::Arm(window, minuteOfDay / 60, minuteOfDay % 60, win32test::PatienceMs))
        return Fail("the program did not arm");
    const double moment = probe::ShutdownMoment(window, minuteOfDay, 3 * 60 * 1000);
    if (moment < 0)
        return Fail("the shutdown was not announced");
    if (FILE* out = _wfopen(file, L"w")) {
        std::fprintf(out, "shutdown_ms=%.0f\n", moment);
        std::fclose(out);
    }
    // The shutdown ends this probe with the program; a program that outlives it has not fired.
    ::WaitForSingleObject(program, win32test::PatienceMs);
    return Fail("the program still runs after announcing the shutdown");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return Fail("usage: QuorvandelProbe EXE WINDOW-CLASS [--armed | --caption SECONDS | "
                    "--firing FILE]");
    const wchar_t* windowClass = argv[2];
    const std::wstring mode = argc > 3 ? argv[3] : L"";

    const LONGLONG start = Now();
    std::optional<win32test::TProcess> child;
    try {
        child.emplace(win32test::TProcess::StartWithFullToken(argv[1]));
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
    if (mode == L"--firing" && argc > 4)
        return Fire(window, child->Handle(), argv[4]);
    if (mode != L"--armed" && mode != L"--caption")
        return 0;

    SYSTEMTIME now;
    ::GetLocalTime(&now);
    if (!probe::Arm(window, (now.wHour + 2) % 24, now.wMinute, win32test::PatienceMs))
        return Fail("the program did not arm");
    if (mode == L"--caption")
        return PrintLateness(
            probe::CaptionLateness(window, argc > 4 ? std::wcstoul(argv[4], nullptr, 10) : 60));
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
