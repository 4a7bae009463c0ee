// The timer's refusals: a timer the system cannot provide raises the error the report shows, and
// nothing looks armed.
#include "forms/Timer.h"
#include "rtl/Exceptions.h"
#include "support/FakeOs.h"
#include "support/win32/CbtHook.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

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
        ASSERT_EQ(timer.Window() == nullptr, c.windowRefused) << c.name;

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

} // namespace
