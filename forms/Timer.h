// A component that raises OnTimer every Interval milliseconds through the window timer, on a
// hidden window of its own (an error report never disables it).
#pragma once

#include "Component.h"

#include <windows.h>

namespace forms {

class TTimer : public TComponent {
public:
    TTimer();
    ~TTimer() override;

    unsigned Interval() const { return interval_; }
    // A value equal to the current one does nothing. Any other stops a running timer and, when
    // not 0, starts a new one whose first tick comes one full interval later. Throws
    // EOutOfResources when the system cannot provide the timer or its window; the new interval is
    // kept.
    void SetInterval(unsigned interval) { SetIntervalWithFirstTick(interval, interval); }
    // The same, with the first tick `firstTick` milliseconds away.
    void SetIntervalWithFirstTick(unsigned interval, unsigned firstTick);
    // Starts the timer (again, when it runs) with `interval`: the next tick comes one full
    // interval from now. Throws as SetInterval does.
    void Start(unsigned interval) { Start(interval, interval); }
    // Stops the timer; the interval reads 0.
    void Stop();
    // Moves the next tick of a running timer to `milliseconds` from now, for a timer kept to the
    // wall clock rather than to its last tick. The system repeats that wait until the tick is
    // moved again, so such a timer moves it at every tick; the interval reads as set.
    void SetNextTick(unsigned milliseconds);
    bool Running() const { return running_; }
    // Whether the system may delay the ticks to coalesce them with other timers' and save power
    // (the more so while the window is minimised): a timer kept to the wall clock turns it off.
    // Windows before Windows 8 cannot set such a timer, and sets it as any other there.
    void SetCoalescable(bool coalescable) { coalescable_ = coalescable; }

    TNotifyEvent OnTimer;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Start(unsigned interval, unsigned firstTick);
    void Kill();
    // Sets the system's timer to tick in `milliseconds`, and every as many after; false when
    // refused.
    bool SetSystemTimer(unsigned milliseconds);

    unsigned interval_ = 0;
    bool running_ = false;
    bool coalescable_ = true;
};

} // namespace forms
