// A real firing that Windows refuses: the program, started without the shutdown privilege and its
// standard output drained from a pipe, is armed for the current minute, announces the shutdown,
// and each tick's request fails at both steps, which it reports on a line each. Only a token read
// back without the privilege is ever armed. Under Wine, which does not enforce the privilege, the
// request would succeed and end the session: the test skips there, just before arming.
#include "MainWindow.h"

#include "support/win32/ExeUnderTest.h"
#include "support/win32/OutputPipe.h"
#include "support/win32/Privileges.h"
#include "support/win32/Wine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What each tick of the matching minute writes: both steps refused, in their order.
const std::string RefusedTick = "AdjustTokenPrivileges\r\nExitWindowsEx\r\n";
// The first step's line, handed to the pipe before the request: one a tick, seen as it comes.
const std::string FirstStep = "AdjustTokenPrivileges\r\n";
// Armed no later in its minute than this, the minute still matches for the ticks to be seen.
constexpr WORD LatestSecondToArm = 45;
constexpr int ArmingTries = 3;

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

SYSTEMTIME LocalTime() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return now;
}

std::wstring Clock(const SYSTEMTIME& time) {
    return e2e::TwoDigits(time.wHour) + L":" + e2e::TwoDigits(time.wMinute) + L":" +
           e2e::TwoDigits(time.wSecond);
}

// Types the minute the clock is at into the pickers and arms it, only once the pickers read back
// that minute and the clock, read again, is still in it at most LatestSecondToArm seconds in; a
// minute that turned meanwhile is typed again. Answers what kept it from arming, having armed
// nothing, or an empty text once armed.
std::wstring ArmTheCurrentMinute(const e2e::TMainWindow& window) {
    std::wstring missed;
    for (int attempt = 0; attempt < ArmingTries; ++attempt) {
        if (!win32test::WaitUntil([] { return LocalTime().wSecond <= LatestSecondToArm; }))
            return L"the clock stayed late in its minute";
        const SYSTEMTIME typed = LocalTime();
        const std::wstring hour = e2e::TwoDigits(typed.wHour);
        const std::wstring minute = e2e::TwoDigits(typed.wMinute);
        if (!e2e::TypeInto(window.hour, hour) || !e2e::TypeInto(window.minute, minute))
            return L"typing " + hour + L" " + minute + L" failed";
        const SYSTEMTIME now = LocalTime();
        const std::wstring shown =
            win32test::WindowText(window.hour) + L" " + win32test::WindowText(window.minute);
        if (shown != hour + L" " + minute || now.wHour != typed.wHour ||
            now.wMinute != typed.wMinute || now.wSecond > LatestSecondToArm) {
            missed += L"typed at " + Clock(typed) + L", the pickers showed " + shown + L" at " +
                      Clock(now) + L"; ";
            continue;
        }
        if (!e2e::ClickForLook(window, window.arm, L"Armed"))
            return L"the click on 時刻セット did not arm: " + e2e::LookOf(window);
        return L"";
    }
    return missed;
}

TEST(FiringRefusedTest, EachTickOfTheMinuteReportsBothStepsRefused) {
    // Declared before the process: the pipe's thread ends with the program's end.
    win32test::TOutputPipe output;
    const auto process =
        win32test::TProcess::Start(win32test::ExeUnderTest(), std::nullopt, output.WriteEnd());
    output.Started();
    const HWND form = e2e::WaitForMainForm(process.Id());
    ASSERT_NE(form, nullptr) << "the main form did not appear with its controls";
    const e2e::TMainWindow window(form);

    ASSERT_EQ(win32test::PrivilegeState(process.Handle(), SE_SHUTDOWN_NAME), "not held")
        << "the program may shut down this machine: nothing is armed";
    if (win32test::UnderWine())
        GTEST_SKIP() << "under Wine, which does not enforce the shutdown privilege, the request "
                        "would succeed and end this Wine session: the restricted start, the token "
                        "check and the output's drain ran, nothing was armed";

    ASSERT_EQ(ArmTheCurrentMinute(window), L"")
        << "the current minute was not armed; the foreground: " << e2e::Foreground();
    ASSERT_TRUE(win32test::WaitUntil([&] {
        return win32test::WindowText(form) == L"ShutDownします。" &&
               win32test::WindowText(window.arm) == L"Now ShutDown!";
    })) << "no announcement: the caption "
        << win32test::WindowText(form) << ", Button1 " << win32test::WindowText(window.arm);

    // Two more ticks, the program alive through them. The announcing tick's line may still be on
    // its way: it counts as come.
    const std::size_t announced = std::max<std::size_t>(Occurrences(output.Text(), FirstStep), 1);
    ASSERT_TRUE(win32test::WaitUntil([&] {
        return Occurrences(output.Text(), FirstStep) >= announced + 2;
    })) << "the ticks stopped; the output so far: "
        << output.Text();
    ASSERT_FALSE(process.WaitForExit(0)) << "the program ended while firing";

    // Its normal end writes out what the buffer still holds: the last tick's second line.
    ::PostMessageW(form, WM_CLOSE, 0, 0);
    ASSERT_EQ(process.WaitForExit(), 0u) << "closing did not end the program normally";
    ASSERT_TRUE(win32test::WaitUntil([&] { return output.Ended(); }))
        << "the pipe did not end with the program";

    const std::string text = output.Text();
    const std::size_t ticks = Occurrences(text, FirstStep);
    EXPECT_GE(ticks, announced + 2);
    std::string expected;
    for (std::size_t tick = 0; tick < ticks; ++tick)
        expected += RefusedTick;
    EXPECT_EQ(text, expected);
}

} // namespace
