// The last minute's warning: the sound once as the minute begins, and the taskbar button flashing
// only while the user is away from the main window, each script of events with what every event
// asks of the system.
#include "ui/LastMinuteWarning.h"

#include "support/FakeOs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class TEvent { Arm, Tick, Activate, Deactivate, Cancel };

// What one event asks of the system.
enum TAsked : unsigned { Nothing = 0, Beep = 1, Flash = 2, Stop = 4 };

struct TStep {
    TEvent event;
    rtl::TTimeOfDay at; // the clock reading, for arming and ticks
    unsigned asked;
};

struct TScript {
    const char* name;
    std::vector<TStep> steps; // the armed time is 07:45
};

constexpr TEvent Arm = TEvent::Arm, Tick = TEvent::Tick, Activate = TEvent::Activate,
                 Deactivate = TEvent::Deactivate, Cancel = TEvent::Cancel;

const TScript scripts[] = {
    {"the user is at the window as the last minute begins",
     {{Activate, {}, Nothing},
      {Arm, {7, 40, 0, 0}, Nothing},
      {Tick, {7, 43, 59, 999}, Nothing},
      {Tick, {7, 44, 0, 3}, Beep},
      {Tick, {7, 44, 1, 0}, Nothing},
      {Tick, {7, 44, 59, 999}, Nothing},
      {Tick, {7, 45, 0, 0}, Nothing}}},
    {"the user is away as the last minute begins",
     {{Activate, {}, Nothing},
      {Arm, {7, 40, 0, 0}, Nothing},
      {Deactivate, {}, Nothing},
      {Tick, {7, 43, 59, 999}, Nothing},
      {Tick, {7, 44, 0, 3}, Beep | Flash},
      {Tick, {7, 44, 30, 0}, Nothing},
      {Tick, {7, 45, 0, 0}, Stop}}},
    {"armed inside the last minute",
     {{Activate, {}, Nothing},
      {Arm, {7, 44, 30, 0}, Nothing},
      {Tick, {7, 44, 31, 0}, Nothing},
      {Deactivate, {}, Flash},
      {Tick, {7, 44, 32, 0}, Nothing},
      {Tick, {7, 45, 0, 0}, Stop}}},
    {"switched away inside the last minute and back, twice",
     {{Activate, {}, Nothing},
      {Arm, {7, 40, 0, 0}, Nothing},
      {Tick, {7, 44, 0, 0}, Beep},
      {Deactivate, {}, Flash},
      {Activate, {}, Stop},
      {Tick, {7, 44, 1, 0}, Nothing},
      {Deactivate, {}, Flash},
      {Tick, {7, 44, 2, 0}, Nothing},
      {Activate, {}, Stop}}},
    {"cancelled while flashing, then armed again in the same minute",
     {{Arm, {7, 40, 0, 0}, Nothing},
      {Tick, {7, 44, 0, 0}, Beep | Flash},
      {Cancel, {}, Stop},
      {Activate, {}, Nothing},
      {Arm, {7, 44, 10, 0}, Nothing},
      {Tick, {7, 44, 11, 0}, Nothing}}},
    {"cancelled before the last minute",
     {{Activate, {}, Nothing},
      {Arm, {7, 40, 0, 0}, Nothing},
      {Deactivate, {}, Nothing},
      {Tick, {7, 43, 59, 0}, Nothing},
      {Cancel, {}, Nothing},
      {Activate, {}, Nothing},
      {Deactivate, {}, Nothing}}},
    {"the last minute left",
     {{Arm, {7, 40, 0, 0}, Nothing},
      {Tick, {7, 44, 59, 999}, Beep | Flash},
      {Tick, {7, 45, 0, 0}, Stop},
      {Tick, {7, 45, 1, 0}, Nothing},
      {Activate, {}, Nothing},
      {Deactivate, {}, Nothing},
      {Cancel, {}, Nothing}}},
    {"the next day's last minute warns again",
     {{Activate, {}, Nothing},
      {Arm, {7, 40, 0, 0}, Nothing},
      {Tick, {7, 44, 0, 0}, Beep},
      {Tick, {7, 45, 0, 0}, Nothing},
      {Deactivate, {}, Nothing},
      {Tick, {7, 44, 0, 0}, Beep | Flash}}},
};

const char* EventName(TEvent event) {
    switch (event) {
    case TEvent::Arm:
        return "arm";
    case TEvent::Tick:
        return "tick";
    case TEvent::Activate:
        return "activate";
    case TEvent::Deactivate:
        return "deactivate";
    case TEvent::Cancel:
        return "cancel";
    }
    return "";
}

TEST(LastMinuteWarning, SoundsOnceAsTheMinuteBeginsAndFlashesOnlyWhileTheUserIsAway) {
    const auto window = reinterpret_cast<os::THandle>(0x300);
    const std::string flashCall = "FlashWindowEx(" + fake::HandleText(window) + ", ";
    const auto expected = [&flashCall](unsigned asked) {
        std::vector<std::string> calls;
        if (asked & Beep)
            calls.push_back("MessageBeep(MB_ICONWARNING)");
        if (asked & Flash)
            calls.push_back(flashCall + "FLASHW_TRAY | FLASHW_TIMER)");
        if (asked & Stop)
            calls.push_back(flashCall + "FLASHW_STOP)");
        return calls;
    };
    for (const auto& script : scripts) {
        fake::TFakeOs fake;
        os::TOsScope scope{fake};
        Unit1::TLastMinuteWarning warning;
        const std::string target = "07:45";
        // The clock only goes forward: a reading earlier than the last one is on the next day.
        int day = 15;
        rtl::TDateTime last = 0;
        const auto reading = [&day, &last](const rtl::TTimeOfDay& at) {
            if (rtl::EncodeDateTime(2026, 12, day, at) < last)
                ++day;
            return last = rtl::EncodeDateTime(2026, 12, day, at);
        };
        for (std::size_t i = 0; i < script.steps.size(); ++i) {
            const TStep& step = script.steps[i];
            fake.Calls.clear();
            switch (step.event) {
            case TEvent::Arm:
                warning.Arm(window, target, reading(step.at));
                break;
            case TEvent::Tick:
                warning.Tick(window, target, reading(step.at));
                break;
            case TEvent::Activate:
            case TEvent::Deactivate:
                warning.SetWindowActive(window, step.event == TEvent::Activate);
                break;
            case TEvent::Cancel:
                warning.Cancel(window);
                break;
            }
            EXPECT_EQ(fake.Calls, expected(step.asked))
                << script.name << ", step " << i + 1 << " (" << EventName(step.event) << ")";
        }
    }
}

} // namespace
