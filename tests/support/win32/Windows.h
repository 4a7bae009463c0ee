// Finding windows and reading them, in this process or another one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32test {

std::wstring ClassOf(HWND window);
// The text as the window itself answers WM_GETTEXT (a combo box's edit text, a button's caption);
// empty when it does not answer within a few seconds, so that a hung program fails a test instead
// of hanging it.
std::wstring WindowText(HWND window);
// TEXT in UTF-8, for a file or a console.
std::string Utf8(const std::wstring& text);
// UTF-8 BYTES as UTF-16, for the system's paths and command lines.
std::wstring FromUtf8(const std::string& bytes);

// The window as a person would name it on a failure: its class, its text and its process, or
// "no window".
std::wstring Describe(HWND window);
RECT RectOf(HWND window);
// The centre of the window, in screen coordinates.
POINT CentreOf(HWND window);
// The window that has the keyboard focus in the thread of `window`, or nullptr.
HWND FocusOf(HWND window);

// A top-level window of that class (visible or not) of the process, or of any process when
// `processId` is 0; nullptr when there is none.
HWND FindTopLevel(DWORD processId, const std::wstring& className);
// A descendant of `parent` of that class and text, or nullptr.
HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text);
// The descendants of `parent` of that class, in creation order.
std::vector<HWND> Descendants(HWND parent, const std::wstring& className);

} // namespace win32test
