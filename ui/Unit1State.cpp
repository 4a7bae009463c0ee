#include "Unit1State.h"

namespace Unit1 {

std::string TargetTime;
rtl::TDateTime NowTime = 0;
std::string NowText;

TStayAwake StayAwake;
TLastMinuteWarning LastMinuteWarning;

os::THandle TokenHandle = nullptr;
os::TTokenPrivileges TokenPrivileges;
std::uint32_t ReturnLength = 0;
bool ShutdownAccepted = false;

} // namespace Unit1
