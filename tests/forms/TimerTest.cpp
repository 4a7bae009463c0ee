// The timer's refusals: a timer the system cannot provide raises the error the report shows, and
// nothing looks armed.
#include "forms/Timer.h"
#include "rtl/Exceptions.h"
#include "support/FakeOs.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>

namespace {

// Refuses, on this thread, the creation of every window of one class while it lives.
class TRefuseWindows {
public:
    explicit TRefuseWindows(const wchar_t* className)
        : hook_(::SetWindowsHookExW(WH_CBT, &Hook, nullptr, ::GetCurrentThreadId())) {
        refused = className;
    }
    ~TRefuseWindows() {
        ::UnhookWindowsHookEx(hook_);
        refused = nullptr;
    }
    TRefuseWindows(const TRefuseWindows&) = delete;
    TRefuseWindows& operator=(const TRefuseWindows&) = delete;

    bool Hooked() const { return hook_ != nullptr; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        wchar_t className[64] = L"";
        if (code == HCBT_CREATEWND &&
            ::GetClassNameW(reinterpret_cast<HWND>(wParam), className, 64) > 0 &&
            std::wcscmp(className, refused) == 0)
            return 1;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline const wchar_t* refused = nullptr;
    HHOOK hook_;
};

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
        std::optional<TRefuseWindows> refusal;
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
