// A test program for the runner's tests, told by its arguments what to be:
//   exit CODE        ends with that exit code
//   here             passes when its current folder is its own
//   leave PIDFILE    starts a child that never ends, writes its process id to PIDFILE, passes
//   hang PIDFILE     the same, then never ends itself
//   ended PIDFILE    passes when the process whose id PIDFILE holds has ended, within a bound
//   sleep            never ends
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::wstring OwnPath() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

bool InOwnFolder() {
    std::wstring current(32768, L'\0');
    current.resize(::GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    const std::wstring own = OwnPath();
    return CompareStringOrdinal(current.c_str(), -1, own.substr(0, own.find_last_of(L'\\')).c_str(),
                                -1, TRUE) == CSTR_EQUAL;
}

// Starts a copy of this program that never ends and writes its process id to `pidFile`.
bool LeaveAChild(const wchar_t* pidFile) {
    const std::wstring own = OwnPath();
    std::wstring commandLine = L"\"" + own + L"\" sleep";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(own.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started))
        return false;
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    std::ofstream(pidFile) << started.dwProcessId;
    return true;
}

bool Ended(const wchar_t* pidFile) {
    DWORD id = 0;
    if (!(std::ifstream(pidFile) >> id))
        return false;
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process)
        return true;
    const bool ended = ::WaitForSingleObject(process, 60000) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"exit" && argc == 3)
        return std::wcstol(argv[2], nullptr, 10);
    if (mode == L"here")
        return InOwnFolder() ? 0 : 1;
    if (mode == L"ended" && argc == 3)
        return Ended(argv[2]) ? 0 : 1;
    if ((mode == L"leave" || mode == L"hang") && argc == 3) {
        if (!LeaveAChild(argv[2]))
            return 1;
        if (mode == L"leave")
            return 0;
    } else if (mode != L"sleep") {
        return 2;
    }
    for (;;)
        ::Sleep(INFINITE);
}
