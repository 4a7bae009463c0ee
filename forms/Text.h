// Conversions at the window boundary. The program's texts are Shift-JIS bytes; windows take
// UTF-16. The code page is always 932, never the system's ANSI code page, so Japanese shows the
// same on every Windows.
#pragma once

#include <string>
#include <string_view>

namespace forms {

std::wstring Wide(std::string_view shiftJis);
std::string Narrow(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

} // namespace forms
