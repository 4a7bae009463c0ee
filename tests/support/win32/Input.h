// Input through the system's queue (SendInput), as a person's keys and mouse would give it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace win32test {

// Presses `keys` in order and releases them in reverse (a chord such as Alt+F4).
void PressChord(std::initializer_list<WORD> keys);
// Types one character as Unicode input (KEYEVENTF_UNICODE): a key press and its release.
void TypeCharacter(wchar_t character);
// Types each character of `text` in turn.
void TypeText(const std::wstring& text);
// Moves the mouse to that point of the screen.
void MoveMouse(POINT to);
// A left click at the centre of the window.
void Click(HWND window);

} // namespace win32test
