// The timer's refusals: a timer the system cannot provide raises the error the report shows, and
// nothing looks armed. And a timer kept to the wall clock: its first tick and each next one moved.
#include "forms/Timer.h"
#include "rtl/Exceptions.h"
#include "support/FakeOs.h"
#include "support/win32/CbtHook.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(TTimerTest, ArmingATimerTheSystemCannotProvideRaisesOutOfResources) {
    struct TCase {
        const char* name;
        bool windowRefused;
        bool timerRefused;
    };
    const TCase cases[] = {
        {"the system refuses the timer", false, true},
        {"the system refuses the timer's window", true, false},
    };
    for (const auto& c : cases) {
        fake::TFakeOs fake;
        os::TOsScope scope{fake};
        fake.TimerSucceeds = !c.timerRefused;
        std::optional<win32test::TWindowRefused> refusal;
        if (c.windowRefused) {
            refusal.emplace(L"TTimerWindow");
            ASSERT_TRUE(refusal->Hooked());
        }
        forms::TTimer timer;
        refusal.reset();
        ASSERT_EQ(timer.Handle() == nullptr, c.windowRefused) << c.name;

        std::string message;
        try {
            timer.SetInterval(1000);
        } catch (const rtl::EOutOfResources& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, "タイマーを取得できません") << c.name;
        EXPECT_EQ(timer.Interval(), 1000u) << c.name << ": the new interval is kept";
        EXPECT_FALSE(timer.Running()) << c.name;
        EXPECT_TRUE(fake.RunningTimers.empty()) << c.name;
    }
}

TEST(TTimerTest, TheTicksCanBeMovedWhileTheIntervalReadsAsSet) {
    fake::TFakeOs fake;
    os::TOsScope scope{fake};
    forms::TTimer timer;
    // Moving the ticks of a stopped timer starts nothing.
    timer.SetNextTick(6);
    timer.SetIntervalWithFirstTick(1000, 605);
    timer.SetNextTick(6);
    timer.SetNextTick(1005);
    EXPECT_EQ(timer.Interval(), 1000u);
    // The interval it has already changes nothing, whatever the first tick.
    timer.SetIntervalWithFirstTick(1000, 300);
    timer.SetInterval(0);
    timer.SetNextTick(6);
    EXPECT_EQ(fake.Calls, (std::vector<std::string>{"SetTimer(1, 605)", "SetTimer(1, 6)",
                                                    "SetTimer(1, 1005)", "KillTimer(1)"}));
    EXPECT_FALSE(timer.Running());
}

// Only a timer kept to the wall clock asks the system not to coalesce its ticks; any other (the
// hints') lets the system save power as it likes. Every setting asks alike.
TEST(TTimerTest, OnlyATimerThatIsNotCoalescableAsksForNoCoalescingWhereWindowsCan) {
    struct TCase {
        const char* name;
        bool coalescable;
        bool present; // SetCoalescableTimer exists
        const char* function;
        const char* arguments;
    };
    const TCase cases[] = {
        {"not coalescable", false, true, "SetCoalescableTimer", ", TIMERV_NO_COALESCING"},
        {"not coalescable, on Windows 7", false, false, "SetTimer", ""},
        {"coalescable", true, true, "SetTimer", ""},
    };
    for (const auto& c : cases) {
        fake::TFakeOs fake;
        os::TOsScope scope{fake};
        fake.UncoalescedTimers = c.present;
        forms::TTimer timer;
        timer.SetCoalescable(c.coalescable);
        timer.SetIntervalWithFirstTick(1000, 605);
        timer.SetNextTick(1005);
        timer.Start(100);
        const auto call = [&c](const char* milliseconds) {
            return std::string(c.function) + "(1, " + milliseconds + c.arguments + ")";
        };
        EXPECT_EQ(fake.CallsTo("Set"),
                  (std::vector<std::string>{call("605"), call("1005"), call("100")}))
            << c.name;
    }
}

} // namespace
