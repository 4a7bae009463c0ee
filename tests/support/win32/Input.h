// Input through the system's queue (SendInput), as a person's keys and mouse would give it. Each
// answers whether the system took all of it into its queue (it refuses input to a window of higher
// integrity, and while the desktop is locked).
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace win32test {

// Presses `keys` in order and releases them in reverse (a chord such as Alt+F4); when the system
// took only part of it, releases them all.
bool PressChord(std::initializer_list<WORD> keys);
// Types one character as Unicode input (KEYEVENTF_UNICODE): a key press and its release.
bool TypeCharacter(wchar_t character);
// Types each character of `text` in turn.
bool TypeText(const std::wstring& text);
// Moves the mouse to that point of the screen.
bool MoveMouse(POINT to);
// Moves the pointer one pixel aside and back: input from this process, which leaves the pointer
// where it stood (a move by nothing may make no input event at all).
bool Nudge();
// A left click at that point of the screen, pressed and released there whatever moves the
// pointer meanwhile.
bool ClickAt(POINT at);
// A left click at the centre of the window.
bool Click(HWND window);

} // namespace win32test
