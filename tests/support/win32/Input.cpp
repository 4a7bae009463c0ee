#include "support/win32/Input.h"

#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <iterator>
#include <vector>

namespace win32test {

namespace {

// Whether the system took every one of the inputs into its queue.
bool Send(std::vector<INPUT> inputs) {
    const UINT count = static_cast<UINT>(inputs.size());
    return ::SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}

INPUT Key(WORD virtualKey, DWORD flags, wchar_t character = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

// Pixel `at` on an axis of the virtual desktop that begins at `left` and is `width` pixels wide, in
// the units of an absolute move: 65536 of them across the whole width, so pixel p spans
// [p * 65536 / width, (p + 1) * 65536 / width). Aimed just short of the pixel's centre, the move
// lands on that pixel whether the system truncates its product with the width (as Wine does) or
// rounds it to nearest; aimed at its left edge, or rounded to it, it lands on the pixel before it
// whenever the edge is not a whole unit.
LONG Normalised(LONG at, int left, int width) {
    return static_cast<LONG>((static_cast<long long>(at - left) * 65536 + 32767) / width);
}

// A mouse input; with MOUSEEVENTF_ABSOLUTE, at that point of the screen, measured across the
// virtual desktop (every monitor, the primary one's top left at 0, 0), so that a window on any
// monitor can be reached.
INPUT Mouse(DWORD flags, POINT to = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        flags |= MOUSEEVENTF_VIRTUALDESK;
        input.mi.dx = Normalised(to.x, ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                                 ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
        input.mi.dy = Normalised(to.y, ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                                 ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
    }
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

bool PressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(Key(key, 0));
    std::vector<INPUT> releases;
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        releases.push_back(Key(*key, KEYEVENTF_KEYUP));
    inputs.insert(inputs.end(), releases.begin(), releases.end());
    if (Send(std::move(inputs)))
        return true;
    // Cut short (the system refused input part-way): no key of the chord stays down for the next
    // key press of any program.
    Send(std::move(releases));
    return false;
}

bool TypeCharacter(wchar_t character) {
    return Send({Key(0, KEYEVENTF_UNICODE, character),
                 Key(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character)});
}

bool TypeText(const std::wstring& text) {
    for (const wchar_t character : text)
        if (!TypeCharacter(character))
            return false;
    return true;
}

bool MoveMouse(POINT to) {
    return Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, to)});
}

bool Nudge() {
    POINT at{};
    if (!::GetCursorPos(&at))
        return false;
    const int right =
        ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
    const POINT aside{at.x < right ? at.x + 1 : at.x - 1, at.y};
    constexpr DWORD Move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return Send({Mouse(Move, aside), Mouse(Move, at)});
}

bool PointerSettlesAt(POINT aim, DWORD boundMs) {
    return WaitUntil(
        [aim] {
            POINT at{};
            return ::GetCursorPos(&at) && at.x == aim.x && at.y == aim.y;
        },
        boundMs, 1);
}

bool ClickAt(POINT at) {
    // SendInput only queues the move: the press waits until the pointer shows the aim, so that
    // what lies under it then (the window that takes the press, its cursor) is the aimed point's.
    constexpr DWORD There = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (!Send({Mouse(There, at)}) || !PointerSettlesAt(at))
        return false;
    // The press and the release carry the point themselves: see tests/README.md, "A click presses
    // where it was aimed".
    return Send({Mouse(There | MOUSEEVENTF_LEFTDOWN, at), Mouse(There | MOUSEEVENTF_LEFTUP, at)});
}

bool Click(HWND window) {
    return ClickAt(CentreOf(window));
}

} // namespace win32test
