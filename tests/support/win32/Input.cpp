#include "support/win32/Input.h"

#include "support/win32/Windows.h"

#include <iterator>
#include <vector>

namespace win32test {

namespace {

void Send(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD virtualKey, DWORD flags, wchar_t character = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

INPUT Mouse(DWORD flags, POINT to = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Absolute positions run from 0 to 65535 across the primary screen.
        input.mi.dx = ::MulDiv(to.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = ::MulDiv(to.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

void PressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(Key(key, 0));
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        inputs.push_back(Key(*key, KEYEVENTF_KEYUP));
    Send(std::move(inputs));
}

void TypeCharacter(wchar_t character) {
    Send({Key(0, KEYEVENTF_UNICODE, character),
          Key(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character)});
}

void TypeText(const std::wstring& text) {
    for (const wchar_t character : text)
        TypeCharacter(character);
}

void MoveMouse(POINT to) {
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, to)});
}

void Click(HWND window) {
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, CentreOf(window)),
          Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
}

} // namespace win32test
