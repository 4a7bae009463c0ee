#include "ui/StayAwake.h"

#include "os/Os.h"

namespace Unit1 {

void TStayAwake::Request() {
    if (!granted_)
        granted_ = os::Current().SetThreadExecutionState(os::EsContinuous | os::EsSystemRequired);
}

void TStayAwake::Release() {
    if (granted_)
        os::Current().SetThreadExecutionState(os::EsContinuous);
    granted_ = false;
}

} // namespace Unit1
