#include "Timer.h"

#include "os/Os.h"
#include "rtl/Exceptions.h"

namespace forms {

namespace {

constexpr UINT_PTR TimerId = 1;

} // namespace

TTimer::TTimer() {
    CreateWindowHandle(
        {.ClassName = RegisterWindowClass({L"TTimerWindow"}), .Parent = HWND_MESSAGE});
}

TTimer::~TTimer() {
    Kill();
}

void TTimer::Kill() {
    if (running_)
        os::Current().KillTimer(Handle(), TimerId);
    running_ = false;
}

void TTimer::Stop() {
    Kill();
    interval_ = 0;
}

void TTimer::SetIntervalWithFirstTick(unsigned interval, unsigned firstTick) {
    if (interval == interval_)
        return;
    if (interval == 0)
        Stop();
    else
        Start(interval, firstTick);
}

void TTimer::Start(unsigned interval, unsigned firstTick) {
    Kill();
    interval_ = interval;
    // Without its window (refused at construction) a timer would look armed and never tick.
    if (Handle() == nullptr || !SetSystemTimer(firstTick))
        throw rtl::EOutOfResources("タイマーを取得できません");
    running_ = true;
}

void TTimer::SetNextTick(unsigned milliseconds) {
    // Moving a timer that runs takes nothing new from the system; should it be refused all the
    // same, the timer runs on as it was.
    if (running_)
        SetSystemTimer(milliseconds);
}

bool TTimer::SetSystemTimer(unsigned milliseconds) {
    os::TOs& system = os::Current();
    if (!coalescable_ && system.HasUncoalescedTimers())
        return system.SetUncoalescedTimer(Handle(), TimerId, milliseconds);
    return system.SetTimer(Handle(), TimerId, milliseconds);
}

LRESULT TTimer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == TimerId && running_) {
        if (OnTimer)
            OnTimer(this);
        return 0;
    }
    return Default(message, wParam, lParam);
}

} // namespace forms
