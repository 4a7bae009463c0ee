#pragma once

// Drives a Windows program from outside, as a person would: starts it, finds its windows, reads
// what they show, clicks and types. Everything that waits polls with a bound.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace e2e {

// How long a step may take before a test gives up on it, in milliseconds: generous, since Wine on a
// busy build machine is slow to start a program. (No <chrono> here: its micro sign has no CP932
// form, and CP932 is the narrow character set of every target of the project.)
inline constexpr DWORD kPatienceMs = 60000;

// Polls CONDITION until it holds; false when it still does not after BOUND milliseconds.
bool waitUntil(const std::function<bool()>& condition, DWORD boundMs = kPatienceMs);

struct THandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using THandle = std::unique_ptr<void, THandleCloser>;

// A program started by the test. One still running when its owner goes (a test that failed
// half-way) is ended, so that it cannot disturb the next test.
class TProcess {
public:
    // Starts EXE (a Windows path); throws std::runtime_error when it cannot. SHOW, when given, is
    // the shell's start request for the window (STARTF_USESHOWWINDOW with that wShowWindow).
    static TProcess launch(const std::wstring& exe, std::optional<WORD> show = std::nullopt);

    TProcess(TProcess&&) noexcept = default;
    TProcess& operator=(TProcess&&) = delete;
    ~TProcess();

    DWORD id() const { return id_; }
    // The exit code, once the process has ended within BOUND milliseconds.
    std::optional<DWORD> waitForExit(DWORD boundMs = kPatienceMs) const;

private:
    TProcess(THandle process, DWORD id) : process_(std::move(process)), id_(id) {}

    THandle process_;
    DWORD id_;
};

// A top-level window of the process of that class (visible or not), or nullptr.
HWND findWindow(DWORD processId, const std::wstring& className);
// A descendant of PARENT of that class and text, or nullptr.
HWND findChild(HWND parent, const std::wstring& className, const std::wstring& text);

std::wstring classOf(HWND window);
// The text as the window itself answers WM_GETTEXT (a combo box's edit text, a button's caption).
std::wstring textOf(HWND window);
RECT rectOf(HWND window);

// A left click at the centre of the window, with the real mouse (SendInput).
void click(HWND window);
// Does ACTION until CONDITION holds soon after it, within the bound; false if it never does. Wine
// on a busy machine now and then loses a click or a key, and a person would simply try again:
// only for actions that do no harm when repeated after they took effect.
bool retryUntil(const std::function<void()>& action, const std::function<bool()>& condition);
// Presses KEYS in order and releases them in reverse (a chord such as Alt+F4), with SendInput.
void pressChord(std::initializer_list<WORD> keys);
// Types TEXT with SendInput as Unicode characters (KEYEVENTF_UNICODE), one key press each.
void typeText(const std::wstring& text);
// Brings the window to the foreground, as a person clicking on it would; false if it does not get
// there within the bound.
bool bringToForeground(HWND window);

} // namespace e2e
