#include "ReportText.h"

#include "ShiftJis.h"

#include <cstddef>
#include <string_view>

namespace rtl {

namespace {

// The last character of a non-empty Shift-JIS text, found by walking from the start so that a
// trail byte is never mistaken for a character of its own.
std::string_view LastCharacter(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        start = i;
        const bool pair = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        i += pair ? 2 : 1;
    }
    return text.substr(start);
}

bool SortsAfterPeriod(std::string_view character) {
    // std::string_view compares with char_traits<char>, which orders bytes as unsigned.
    return character.compare(".") > 0;
}

} // namespace

std::string ReportText(const std::string& message) {
    if (!message.empty() && SortsAfterPeriod(LastCharacter(message)))
        return message + ".";
    return message;
}

} // namespace rtl
