// Keeps the system from sleeping while a time is armed: an idle PC would otherwise sleep through
// the armed minute and shut down only after someone woke it. The display may still turn off, and
// the user may still put the PC to sleep on purpose.
#pragma once

namespace Unit1 {

// Holds the request for the system to keep running. The request belongs to the calling thread, so
// it is made and ended on the user-interface thread. A refused request is let be: the armed time
// still runs, and the power plan decides. The holder is module-level state and so outlives the
// operating-system seam: the main window's end releases it, not its destructor.
class TStayAwake {
public:
    TStayAwake() = default;
    TStayAwake(const TStayAwake&) = delete;
    TStayAwake& operator=(const TStayAwake&) = delete;

    // Asks the system to keep running, unless it was asked already.
    void Request();
    // Lets the system sleep again.
    void Release();

private:
    bool granted_ = false;
};

} // namespace Unit1
