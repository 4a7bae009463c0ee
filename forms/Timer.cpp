#include "Timer.h"

#include "os/Os.h"
#include "rtl/Exceptions.h"

namespace forms {

namespace {

constexpr UINT_PTR TimerId = 1;

} // namespace

TTimer::TTimer() {
    CreateWindowHandle(0, RegisterWindowClass({L"TTimerWindow"}), L"", 0, 0, 0, 0, 0, HWND_MESSAGE);
}

TTimer::~TTimer() {
    Stop();
}

void TTimer::Stop() {
    if (running_)
        os::Current().KillTimer(Handle(), TimerId);
    running_ = false;
}

void TTimer::SetIntervalWithFirstTick(unsigned interval, unsigned firstTick) {
    if (interval == interval_)
        return;
    interval_ = interval;
    Stop();
    if (interval == 0)
        return;
    // Without its window (refused at construction) a timer would look armed and never tick.
    if (Handle() == nullptr || !os::Current().SetTimer(Handle(), TimerId, firstTick))
        throw rtl::EOutOfResources("タイマーを取得できません");
    running_ = true;
}

void TTimer::SetNextTick(unsigned milliseconds) {
    // Moving a timer that runs takes nothing new from the system; should it be refused all the
    // same, the timer runs on as it was.
    if (running_)
        os::Current().SetTimer(Handle(), TimerId, milliseconds);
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
