// The regional settings the run-time library formats times with, held for the whole process.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The region's own texts are wide, as the system's wide functions give them (UTF-16 on Windows):
// they reach the caption with every character they have, whether Shift-JIS has it or not.
struct TFormatSettings {
    // One character that takes one Shift-JIS byte (ASCII or a half-width katakana), or empty
    // when the region puts nothing between the fields.
    std::wstring TimeSeparator = L":";
    std::wstring TimeAMString = L"am";
    std::wstring TimePMString = L"pm";
    // The long time pattern, composed from the region's hour flags (see FormatTime.h for its
    // fields).
    std::string LongTimeFormat = "h:mm:ss AMPM";
};

// The settings in force; they stay at the fall-backs above until first read.
const TFormatSettings& FormatSettings();

// The Shift-JIS bytes of a text whose characters take one byte each there, as the time separator
// and the numbers formatted with it do; a character that does not is "?".
std::string ShiftJisBytes(std::wstring_view text);

// Reads the settings through the operating system seam, with a fall-back for every item that
// cannot be read. Called at start-up.
void ReadFormatSettings();

// Reads them again from the user's current settings, after the system has announced a change
// of them or the taskbar has been re-created. The thread's locale is first put back to the
// user's default, since it was fixed when the thread started and would hide a change of locale.
void RefreshFormatSettings();

} // namespace rtl
