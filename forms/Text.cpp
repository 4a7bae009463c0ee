#include "Text.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace forms {

namespace {

// Whole texts are converted by the system, which knows every character of the code page; the
// byte rules the program applies itself are in rtl/ShiftJis.h.
constexpr UINT ShiftJis = 932;

std::wstring ToWide(UINT codePage, std::string_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), units);
    return wide;
}

} // namespace

std::wstring Wide(std::string_view shiftJis) {
    return ToWide(ShiftJis, shiftJis);
}

std::wstring WideFromUtf8(std::string_view utf8) {
    return ToWide(CP_UTF8, utf8);
}

void WideInto(const char* shiftJis, wchar_t* buffer, int size) {
    // A byte never makes more than one UTF-16 unit, so size - 1 bytes always fit.
    const int bytes = static_cast<int>(std::min<std::size_t>(std::strlen(shiftJis), size - 1));
    const int units = ::MultiByteToWideChar(ShiftJis, 0, shiftJis, bytes, buffer, size - 1);
    buffer[units] = L'\0';
}

std::string Narrow(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int bytes =
        ::WideCharToMultiByte(ShiftJis, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(ShiftJis, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
    return text;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace forms
