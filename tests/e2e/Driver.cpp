#include "Driver.h"

#include <stdexcept>
#include <vector>

namespace e2e {

bool waitUntil(const std::function<bool()>& condition, DWORD boundMs) {
    const ULONGLONG deadline = GetTickCount64() + boundMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline) {
            return false;
        }
        Sleep(50);
    }
    return true;
}

TProcess TProcess::launch(const std::wstring& exe, std::optional<WORD> show) {
    // CreateProcessW may write into the command line.
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (show) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *show;
    }
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        throw std::runtime_error("cannot start the program, error " +
                                 std::to_string(GetLastError()));
    }
    CloseHandle(started.hThread);
    return TProcess(THandle(started.hProcess), started.dwProcessId);
}

TProcess::~TProcess() {
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), kPatienceMs);
    }
}

std::optional<DWORD> TProcess::waitForExit(DWORD boundMs) const {
    if (WaitForSingleObject(process_.get(), boundMs) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

namespace {

struct TWindowQuery {
    DWORD processId;
    const std::wstring* className;
    const std::wstring* text;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
    auto& query = *reinterpret_cast<TWindowQuery*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    const bool matches = (query.processId == 0 || owner == query.processId) &&
                         classOf(window) == *query.className &&
                         (query.text == nullptr || textOf(window) == *query.text);
    if (matches) {
        query.found = window;
    }
    return !matches;
}

} // namespace

HWND findWindow(DWORD processId, const std::wstring& className) {
    TWindowQuery query{processId, &className, nullptr, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND findChild(HWND parent, const std::wstring& className, const std::wstring& text) {
    TWindowQuery query{0, &className, &text, nullptr};
    EnumChildWindows(parent, matchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

std::wstring classOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring(name, length > 0 ? length : 0);
}

std::wstring textOf(HWND window) {
    // Bounded, so that a hung program fails the test instead of hanging it.
    const UINT timeoutMs = 5000;
    // The text may grow between asking its length and reading it, and the read would cut it
    // short: the buffer has room for one character more, and a read that fills it is repeated.
    const int attempts = 10;
    std::wstring read;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, timeoutMs,
                                 &length)) {
            return {};
        }
        std::vector<wchar_t> text(length + 2);
        DWORD_PTR copied = 0;
        if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                                 reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, timeoutMs,
                                 &copied)) {
            return {};
        }
        read.assign(text.data(), copied);
        if (copied <= length) {
            break;
        }
    }
    return read;
}

RECT rectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

namespace {

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT mouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

INPUT key(WORD virtualKey, DWORD flags, wchar_t character = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

void click(HWND window) {
    const RECT rect = rectOf(window);
    // Absolute mouse positions are in 1/65536 of the primary screen.
    const LONG x = MulDiv((rect.left + rect.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN));
    const LONG y = MulDiv((rect.top + rect.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN));
    send({mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y), mouse(MOUSEEVENTF_LEFTDOWN),
          mouse(MOUSEEVENTF_LEFTUP)});
}

bool retryUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    const DWORD attemptMs = 3000;
    return waitUntil(
        [&] {
            action();
            return waitUntil(condition, attemptMs);
        },
        kPatienceMs);
}

void pressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD virtualKey : keys) {
        inputs.push_back(key(virtualKey, 0));
    }
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
        inputs.push_back(key(*it, KEYEVENTF_KEYUP));
    }
    send(std::move(inputs));
}

void typeText(const std::wstring& text) {
    for (wchar_t character : text) {
        send({key(0, KEYEVENTF_UNICODE, character),
              key(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character)});
    }
}

bool bringToForeground(HWND window) {
    SetForegroundWindow(window);
    return waitUntil([window] { return GetForegroundWindow() == window; });
}

} // namespace e2e
