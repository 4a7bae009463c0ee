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
// How long a move may take to show in GetCursorPos: SendInput only queues the events, which the
// system then processes in its own time. A bound for a slow machine, not a measure of speed.
inline constexpr DWORD SettleMs = 2000;
// Waits until GetCursorPos shows the pointer at `aim`; false when it still does not after
// `boundMs`.
bool PointerSettlesAt(POINT aim, DWORD boundMs = SettleMs);
// A left click at that point of the screen: moves there, waits until the pointer shows it there
// (false, and no click, when it does not within SettleMs), then presses and releases there
// whatever moves the pointer meanwhile.
bool ClickAt(POINT at);
// A left click at the centre of the window.
bool Click(HWND window);

} // namespace win32test
