// Conversions at the window boundary. The program's texts are Shift-JIS bytes; windows take
// UTF-16. The code page is always 932, never the system's ANSI code page, so Japanese shows the
// same on every Windows.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace forms {

std::wstring Wide(std::string_view shiftJis);
std::string Narrow(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
// Converts into a fixed buffer, without allocating: as much of the text as fits, NUL-terminated.
void WideInto(const char* shiftJis, wchar_t* buffer, int size);
template <int N> void WideInto(const char* shiftJis, wchar_t (&buffer)[N]) {
    WideInto(shiftJis, buffer, N);
}
// The window's text, as it answers WM_GETTEXT.
std::wstring WindowText(HWND window);

} // namespace forms
