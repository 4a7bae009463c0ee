// The clock tick: the caption, the match against the armed time, the shutdown it starts, the
// tick's schedule on the wall clock's seconds, and the warning in the last minute.
#include "rtl/StdOutput.h"
#include "support/FailingAllocation.h"
#include "support/FormFixture.h"
#include "support/ReportWatcher.h"
#include "ui/ScheduleRules.h"

namespace {

using Unit1::TargetTime;

class TClockTickTest : public TFormFixture {
protected:
    void BeforeCreate() override {
        UseTwentyFourHourClock();
        fakeOs.StdOutputType = os::TFileType::Disk;
    }

    void Arm(const char* hour, const char* minute) {
        Form().ComboBox1->SetText(hour);
        Form().ComboBox2->SetText(minute);
        ::SendMessageW(Form().Button1->Handle(), BM_CLICK, 0, 0);
        Pump();
        ASSERT_FALSE(Form().Button1->Enabled());
    }

    // Sets the clock to the given local time.
    void SetClock(int day, int hour, int minute, int second, int millisecond = 0) {
        fakeOs.Now.Day = static_cast<std::uint16_t>(day);
        fakeOs.Now.Hour = static_cast<std::uint16_t>(hour);
        fakeOs.Now.Minute = static_cast<std::uint16_t>(minute);
        fakeOs.Now.Second = static_cast<std::uint16_t>(second);
        fakeOs.Now.Milliseconds = static_cast<std::uint16_t>(millisecond);
    }

    // One tick at the given local time.
    void TickAt(int day, int hour, int minute, int second, int millisecond = 0) {
        SetClock(day, hour, minute, second, millisecond);
        Tick();
    }
    void Tick() { ::SendMessageW(Form().Timer1->Handle(), WM_TIMER, 1, 0); }

    std::size_t ShutdownRequests() const { return fakeOs.CallsTo("ExitWindowsEx").size(); }
    std::string Caption() { return Form().Text(); }

    void Cancel() {
        ::SendMessageW(Form().Button2->Handle(), BM_CLICK, 0, 0);
        Pump();
    }

    // The user comes to the window through its taskbar button, which activates the application's
    // window and so the main window.
    void ComeToTheWindow() {
        ::SetActiveWindow(forms::Application().Handle());
        Pump();
        ASSERT_EQ(::GetActiveWindow(), Form().Handle());
    }
    // The user switches to another window.
    void SwitchAway() {
        if (other_.Get() == nullptr)
            other_.Reset(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                           50, nullptr, nullptr, nullptr, nullptr));
        ::SetActiveWindow(other_.Get());
        Pump();
        ASSERT_EQ(::GetActiveWindow(), other_.Get());
    }

    // The calls so far to any of the system's `functions`, in order, as the fake writes them.
    std::vector<std::string> CallsTo(std::initializer_list<const char*> functions) const {
        std::vector<std::string> calls;
        for (const auto& call : fakeOs.Calls)
            for (const char* function : functions)
                if (call.rfind(std::string(function) + "(", 0) == 0)
                    calls.push_back(call);
        return calls;
    }
    // The warning's calls: the sound, and the flash of the application's window.
    std::vector<std::string> Warnings() const { return CallsTo({"FlashWindowEx", "MessageBeep"}); }
    static std::string FlashCall(const char* flags) {
        return "FlashWindowEx(" + fake::HandleText(forms::Application().Handle()) + ", " + flags +
               ")";
    }
    static std::string FlashStart() { return FlashCall("FLASHW_TRAY | FLASHW_TIMER"); }
    static std::string FlashStop() { return FlashCall("FLASHW_STOP"); }
    static std::string Beep() { return "MessageBeep(MB_ICONWARNING)"; }

private:
    forms::TWindowHandle other_;
};

TEST_F(TClockTickTest, TheCaptionShowsTheTimeUntilTheArmedMinuteComes) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 59);
    EXPECT_EQ(Caption(), "-Quorvandel-7:44:59");
    EXPECT_EQ(ShutdownRequests(), 0u);
    // The last millisecond of a second is still that second.
    TickAt(15, 7, 44, 59, 999);
    EXPECT_EQ(Caption(), "-Quorvandel-7:44:59");
    EXPECT_EQ(ShutdownRequests(), 0u);
    EXPECT_EQ(Form().Button1->Text(), "時刻セット");

    TickAt(15, 7, 45, 0);
    EXPECT_EQ(Caption(), "ShutDownします。");
    EXPECT_EQ(ShutdownRequests(), 1u);
    EXPECT_EQ(Form().Button1->Text(), "Now ShutDown!");
}

TEST_F(TClockTickTest, FiresAtEveryTickOfTheArmedMinuteAndNotAfter) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    for (int second : {0, 1, 30, 59})
        TickAt(15, 7, 45, second);
    TickAt(15, 7, 45, 59, 999);
    EXPECT_EQ(ShutdownRequests(), 5u);
    TickAt(15, 7, 46, 0);
    EXPECT_EQ(Caption(), "-Quorvandel-7:46:00");
    EXPECT_EQ(ShutdownRequests(), 5u);
}

TEST_F(TClockTickTest, EachTickMovesTheNextOneToJustAfterTheNextSecond) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    fakeOs.Calls.clear();
    std::vector<std::string> expected;
    for (const int millisecond : {0, 5, 250, 999}) {
        TickAt(15, 7, 44, 30, millisecond);
        expected.push_back("SetTimer(1, " + std::to_string(1000 - millisecond + Unit1::TickMargin) +
                           ")");
    }
    // Also a tick whose shutdown fails moves the next one first.
    fakeOs.StdOutputType = os::TFileType::Unknown;
    fakeOs.OpenTokenSucceeds = false;
    {
        TReportWatcher watcher([](const TBox&) {});
        TickAt(15, 7, 45, 0, 20);
    }
    expected.push_back("SetTimer(1, " + std::to_string(980 + Unit1::TickMargin) + ")");
    EXPECT_EQ(fakeOs.CallsTo("SetTimer"), expected);
    EXPECT_TRUE(fakeOs.CallsTo("KillTimer").empty());
    EXPECT_EQ(Form().Timer1->Interval(), 1000u);
}

// Windows may delay a timer's tick to coalesce it with other timers', the more so while the window
// is minimised. Where it can be told not to (from Windows 8 on), every setting of the clock's timer
// tells it; elsewhere the timer is set as any other.
TEST_F(TClockTickTest, EverySettingOfTheClocksTimerAsksNotToBeCoalescedWhereWindowsCan) {
    struct TCase {
        const char* name;
        bool present;
        std::string (*setting)(unsigned milliseconds);
    };
    const TCase cases[] = {
        {"Windows 8 and later", true,
         [](unsigned ms) {
             return "SetCoalescableTimer(1, " + std::to_string(ms) + ", TIMERV_NO_COALESCING)";
         }},
        {"Windows 7", false, [](unsigned ms) { return "SetTimer(1, " + std::to_string(ms) + ")"; }},
    };
    for (const auto& c : cases) {
        fakeOs.UncoalescedTimers = c.present;
        fakeOs.Calls.clear();
        SetClock(15, 7, 40, 0, 400);
        ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
        TickAt(15, 7, 40, 1, 3);
        TickAt(15, 7, 40, 2, 0);
        Cancel();
        const unsigned margin = Unit1::TickMargin;
        EXPECT_EQ(CallsTo({"SetTimer", "SetCoalescableTimer", "KillTimer"}),
                  (std::vector<std::string>{c.setting(600 + margin), c.setting(997 + margin),
                                            c.setting(1000 + margin), "KillTimer(1)"}))
            << c.name;
    }
}

// An early tick leaves a short wait running, which the system repeats until the next tick is
// moved: a tick that fails as soon as it has read the clock (no memory for its texts) has moved it
// all the same, so the ticks and their reports do not come a hundred times a second.
TEST_F(TClockTickTest, ATickThatFailsOnceItHasReadTheClockHasMovedTheNextTick) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 29, 999);
    ASSERT_EQ(fakeOs.RunningTimers.at(1), 1 + Unit1::TickMargin);
    fakeOs.OnClockRead = FailNextAllocation;
    {
        TReportWatcher watcher([](const TBox&) {});
        TickAt(15, 7, 44, 30, 2);
        fakeOs.OnClockRead = nullptr;
        EXPECT_TRUE(watcher.Seen());
    }
    EXPECT_EQ(fakeOs.RunningTimers.at(1), 998 + Unit1::TickMargin);
}

TEST_F(TClockTickTest, TheCaptionAndTheMatchShareOneReadingOfTheClock) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    // The clock passes into the armed minute while the tick runs: what it shows is what it
    // compares, and the next tick fires.
    fakeOs.Readings = {{2026, 12, 2, 15, 7, 44, 59, 999}, {2026, 12, 2, 15, 7, 45, 0, 0}};
    Tick();
    EXPECT_EQ(Caption(), "-Quorvandel-7:44:59");
    EXPECT_EQ(Unit1::NowText, "07:44:59");
    EXPECT_EQ(ShutdownRequests(), 0u);
    Tick();
    EXPECT_EQ(Caption(), "ShutDownします。");
    EXPECT_EQ(ShutdownRequests(), 1u);
}

TEST_F(TClockTickTest, MidnightAndATimeAlreadyPassedToday) {
    ASSERT_NO_FATAL_FAILURE(Arm("00", "00"));
    TickAt(15, 23, 59, 59);
    EXPECT_EQ(ShutdownRequests(), 0u);
    TickAt(16, 0, 0, 0);
    EXPECT_EQ(ShutdownRequests(), 1u);

    ::SendMessageW(Form().Button2->Handle(), BM_CLICK, 0, 0);
    ASSERT_NO_FATAL_FAILURE(Arm("09", "59"));
    TickAt(16, 10, 0, 0);
    EXPECT_EQ(ShutdownRequests(), 1u);
    TickAt(17, 9, 59, 0);
    EXPECT_EQ(ShutdownRequests(), 2u);
}

TEST_F(TClockTickTest, AChangedSeparatorShowsAtTheNextTickAndStillFires) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 58);
    fakeOs.Locale[os::TLocaleItem::TimeSeparator] = L".";
    ::SendMessageW(forms::Application().Handle(), WM_SETTINGCHANGE, 0, 0);
    TickAt(15, 7, 44, 59);
    EXPECT_EQ(Caption(), "-Quorvandel-7.44.59");
    TickAt(15, 7, 45, 0);
    EXPECT_EQ(ShutdownRequests(), 1u);
    EXPECT_EQ(Unit1::NowText, "07.45.00");
}

using TCalls = std::vector<std::string>;

TEST_F(TClockTickTest, TheLastMinuteSoundsOnceAndFlashesTheButtonOfAUserAwayUntilTheArmedMinute) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    ASSERT_NO_FATAL_FAILURE(SwitchAway());
    TickAt(15, 7, 43, 59, 999);
    EXPECT_EQ(Warnings(), TCalls{}) << "before the last minute";
    TickAt(15, 7, 44, 0, 3);
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart()})) << "the first tick of the last minute";
    TickAt(15, 7, 44, 1);
    TickAt(15, 7, 44, 59, 999);
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart()})) << "the later ticks of the last minute";
    TickAt(15, 7, 45, 0);
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart(), FlashStop()})) << "the armed minute";
    TickAt(15, 7, 45, 1);
    ASSERT_NO_FATAL_FAILURE(ComeToTheWindow());
    Cancel();
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart(), FlashStop()}))
        << "nothing flashes to be stopped";
}

TEST_F(TClockTickTest, TheFlashFollowsTheUserAwayAndBackAndACancelStopsIt) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 0);
    EXPECT_EQ(Warnings(), TCalls{Beep()}) << "the user is at the window";
    ASSERT_NO_FATAL_FAILURE(SwitchAway());
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart()})) << "the user switched away";
    ASSERT_NO_FATAL_FAILURE(ComeToTheWindow());
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart(), FlashStop()})) << "the user came back";
    ASSERT_NO_FATAL_FAILURE(SwitchAway());
    Cancel();
    EXPECT_EQ(Warnings(), (TCalls{Beep(), FlashStart(), FlashStop(), FlashStart(), FlashStop()}))
        << "cancelled while flashing";

    fakeOs.Calls.clear();
    ASSERT_NO_FATAL_FAILURE(ComeToTheWindow());
    SetClock(15, 7, 44, 30);
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 31);
    EXPECT_EQ(Warnings(), TCalls{}) << "armed in the last minute, at the window";
    ASSERT_NO_FATAL_FAILURE(SwitchAway());
    EXPECT_EQ(Warnings(), TCalls{FlashStart()}) << "then switched away";
}

// Counts the WM_SETTEXT messages sent to one window of this thread while it lives.
class TSetTextCounter {
public:
    explicit TSetTextCounter(HWND window)
        : hook_(::SetWindowsHookExW(WH_CALLWNDPROC, &OnMessage, nullptr, ::GetCurrentThreadId())) {
        watched = window;
        count = 0;
    }
    ~TSetTextCounter() { ::UnhookWindowsHookEx(hook_); }
    TSetTextCounter(const TSetTextCounter&) = delete;
    TSetTextCounter& operator=(const TSetTextCounter&) = delete;

    int Count() const { return count; }

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->message == WM_SETTEXT && message->hwnd == watched)
            ++count;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND watched = nullptr;
    static inline int count = 0;
    HHOOK hook_;
};

TEST_F(TClockTickTest, DesignatorsThatShiftJisLacksReachTheCaptionAndAreSentOnce) {
    fakeOs.Locale[os::TLocaleItem::TimeFormatFlag] = L"0";
    fakeOs.Locale[os::TLocaleItem::AmDesignator] = L"ص";
    fakeOs.Locale[os::TLocaleItem::PmDesignator] = L"م";
    ::SendMessageW(forms::Application().Handle(), WM_SETTINGCHANGE, 0, 0);
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    const TSetTextCounter setTexts(Form().Handle());
    // Wide literals, outside the checks: their text would go into Shift-JIS messages.
    const std::wstring evening = L"-Quorvandel-9:05:07 م", morning = L"-Quorvandel-9:05:08 ص";
    TickAt(15, 21, 5, 7);
    EXPECT_EQ(win32test::WindowText(Form().Handle()), std::wstring(evening.begin(), evening.end()));
    // The same caption again is not sent again.
    TickAt(15, 21, 5, 7, 500);
    EXPECT_EQ(setTexts.Count(), 1);
    TickAt(15, 9, 5, 8);
    EXPECT_EQ(win32test::WindowText(Form().Handle()), std::wstring(morning.begin(), morning.end()));
    EXPECT_EQ(setTexts.Count(), 2);
}

TEST_F(TClockTickTest, CancellingStopsTheTicks) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 44, 59);
    Cancel();
    EXPECT_TRUE(fakeOs.RunningTimers.empty());
    // A tick already on its way finds the timer stopped and changes nothing.
    TickAt(15, 7, 45, 0);
    EXPECT_EQ(Caption(), "-Quorvandel-7:44:59");
    EXPECT_EQ(ShutdownRequests(), 0u);
}

// Armed again, the time starts with no request accepted: a shutdown under way that the program did
// not ask for since is a refusal to report. A console takes each line as it comes.
class TClockTickOnAConsole : public TClockTickTest {
    void BeforeCreate() override {
        TClockTickTest::BeforeCreate();
        fakeOs.StdOutputType = os::TFileType::Char;
    }
    // The stream opened on the console stays open for the next test unless the program ends.
    void TearDown() override {
        rtl::CloseStandardOutput();
        TClockTickTest::TearDown();
    }
};

TEST_F(TClockTickOnAConsole, AShutdownUnderWayIsNoFailureUntilTheTimeIsArmedAgain) {
    constexpr std::uint32_t InProgress = 1115;
    fakeOs.ShutdownAnswers = {0, InProgress, InProgress};
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 45, 0);
    TickAt(15, 7, 45, 1);
    EXPECT_EQ(fakeOs.Writes, std::vector<std::string>{});
    Cancel();
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TickAt(15, 7, 45, 2);
    EXPECT_EQ(ShutdownRequests(), 3u);
    EXPECT_EQ(fakeOs.Writes, std::vector<std::string>{"ExitWindowsEx\r\n"});
}

class TClockTickWithoutOutput : public TClockTickTest {
    void BeforeCreate() override {
        TClockTickTest::BeforeCreate();
        fakeOs.StdOutputType = os::TFileType::Unknown;
        fakeOs.AdjustLastError = 1300;
    }
};

TEST_F(TClockTickWithoutOutput, AFailedTryIsReportedAndEveryNewerReportOpensOnTop) {
    ASSERT_NO_FATAL_FAILURE(Arm("07", "45"));
    TBox first, second;
    bool firstDisabledUnderSecond = false;
    {
        TReportWatcher outer([&](const TBox& box) {
            first = box;
            // The ticks go on while the report is up; the next failure reports on top of it.
            TReportWatcher inner([&](const TBox& newer) {
                second = newer;
                firstDisabledUnderSecond = !::IsWindowEnabled(first.window);
            });
            TickAt(15, 7, 45, 1);
            PumpUntil([&inner] { return inner.Seen(); });
        });
        TickAt(15, 7, 45, 0);
    }
    EXPECT_EQ(first.text, L"I/O エラー (105)");
    EXPECT_EQ(second.text, L"I/O エラー (105)");
    EXPECT_TRUE(firstDisabledUnderSecond);
    // Without an output the sequence ends at its first report: no shutdown is asked for.
    EXPECT_EQ(ShutdownRequests(), 0u);
    EXPECT_EQ(Caption(), "ShutDownします。");
    EXPECT_FALSE(Form().Button1->Enabled());
    EXPECT_TRUE(Form().Button2->Enabled());
}

} // namespace
