// The error report: how an exception that leaves an event handler reaches the user.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

// Reports the exception being handled; call it from a catch block. The silent kind shows
// nothing; any other shows its message in a modal box owned by `owner` and captioned `caption`.
// Nothing leaves it: when the report itself cannot be built, the plainest box shows the message.
void ReportCurrentException(HWND owner, const std::string& caption);

// Shows one report: the message with the report's "." rule, one OK button and the stop icon.
// While it is up, the program's other top-level windows are disabled; after it, exactly those
// still existing are enabled again and the active window and focus are restored.
void ShowErrorReport(HWND owner, const std::string& caption, const std::string& message);

} // namespace forms
