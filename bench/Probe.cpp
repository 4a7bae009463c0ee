// Measures one start of a program under test, printed as one line of key=value pairs:
//   startup_ms              from just before the process is created to its main window visible
//   peak_working_set_kib    the peak working set once the window is up and the program idle
//   private_kib             the private bytes then
// Usage: QuorvandelProbe EXE WINDOW-CLASS [--armed]. With --armed the probe then arms the program
// for two hours from now (so it never fires), prints "armed", and leaves it ticking until a line
// (or the end) comes on its standard input; whoever drives the probe measures the processor time
// in between. The program is ended afterwards.
#include "ProbeWindows.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr DWORD PatienceMs = 60000;
// Once the window is up, the time the program is given to finish painting before it is measured.
constexpr DWORD SettleMs = 1000;

struct THandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using THandle = std::unique_ptr<void, THandleCloser>;

// The process under measurement, ended with the probe whatever happens.
class TChild {
public:
    TChild(const wchar_t* exe, DWORD& error) {
        std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &started)) {
            error = ::GetLastError();
            return;
        }
        ::CloseHandle(started.hThread);
        process_.reset(started.hProcess);
        id_ = started.dwProcessId;
    }
    ~TChild() {
        if (process_) {
            ::TerminateProcess(process_.get(), 0);
            ::WaitForSingleObject(process_.get(), PatienceMs);
        }
    }
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    bool Started() const { return process_ != nullptr; }
    HANDLE Handle() const { return process_.get(); }
    DWORD Id() const { return id_; }

private:
    THandle process_;
    DWORD id_ = 0;
};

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
    DWORD error = 0;
    TChild child(argv[1], error);
    if (!child.Started())
        return Fail(("cannot start the program, error " + std::to_string(error)).c_str());
    HWND window = nullptr;
    if (!probe::WaitUntil([&] { return (window = probe::VisibleWindow(child.Id(), windowClass)); },
                          PatienceMs, 1))
        return Fail("the main window did not show");
    const double startupMs = Seconds(Now() - start) * 1000.0;

    ::WaitForInputIdle(child.Handle(), PatienceMs);
    ::Sleep(SettleMs);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(child.Handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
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
    if (!probe::Arm(window, (now.wHour + 2) % 24, now.wMinute, PatienceMs))
        return Fail("the program did not arm");
    const std::wstring armedCaption = probe::Caption(window);
    std::printf("armed\n");
    std::fflush(stdout);
    char line[16];
    std::fgets(line, sizeof line, stdin);
    // The clock in the caption has moved on: the program ticked all along.
    if (probe::Caption(window) == armedCaption)
        return Fail("the program stopped ticking");
    return 0;
}
