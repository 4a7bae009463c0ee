// The module-level state of Unit1, shared by the main window's handlers and alive for the whole
// process. Everything starts empty or zero.
#pragma once

#include "os/Os.h"
#include "rtl/DateTime.h"
#include "ui/LastMinuteWarning.h"
#include "ui/StayAwake.h"

#include <cstdint>
#include <string>

namespace Unit1 {

// Schedule: the armed time "HH:MM", the last sampled local time and its "HH:mm:ss" text.
extern std::string TargetTime;
extern rtl::TDateTime NowTime;
extern std::string NowText;

// While armed: the system kept awake, and the warning of the last minute.
extern TStayAwake StayAwake;
extern TLastMinuteWarning LastMinuteWarning;

// Shutdown sequence: the process token, the privilege change to apply, and the adjust call's
// length output.
extern os::THandle TokenHandle;
extern os::TTokenPrivileges TokenPrivileges;
extern std::uint32_t ReturnLength;
// Whether the system has accepted a shutdown request since the time was last armed.
extern bool ShutdownAccepted;

} // namespace Unit1
