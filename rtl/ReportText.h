// The text an error report shows for an exception's message.
#pragma once

#include <string>

namespace rtl {

// The message with "." appended when it is not empty and its last character (a two-byte
// character taken whole) sorts after "." byte for byte; a message ending in ")" or "." is kept.
std::string ReportText(const std::string& message);

} // namespace rtl
