// Arming and cancelling through the buttons: the window's two looks, the timer, the armed time,
// the system kept awake, the refused pickers, and where the focus goes.
#include "support/FormFixture.h"
#include "support/ReportWatcher.h"
#include "ui/ScheduleRules.h"

namespace {

using Unit1::TargetTime;

struct TLook {
    bool pickers; // both pickers enabled
    bool arm;     // "時刻セット" enabled
    bool cancel;  // "セット解除" enabled
    bool hints;   // the group box's hint display
    unsigned interval;
    bool ticking; // a system timer runs
};

const TLook idle{true, true, false, true, 0, false};
const TLook armed{false, false, true, false, 1000, true};

class TArmingTest : public TFormFixture {
protected:
    void BeforeCreate() override {
        fakeOs.Now.Hour = 21;
        fakeOs.Now.Minute = 5;
        fakeOs.Now.Second = 37;
        fakeOs.Now.Milliseconds = 400;
        TargetTime.clear();
    }

    TLook Look() {
        return {Form().ComboBox1->Enabled() && Form().ComboBox2->Enabled(),
                Form().Button1->Enabled(),
                Form().Button2->Enabled(),
                Form().GroupBox1->ShowHint(),
                Form().Timer1->Interval(),
                !fakeOs.RunningTimers.empty()};
    }

    void ExpectLook(const TLook& expected, const char* step) {
        const TLook actual = Look();
        EXPECT_EQ(actual.pickers, expected.pickers) << step;
        EXPECT_EQ(actual.arm, expected.arm) << step;
        EXPECT_EQ(actual.cancel, expected.cancel) << step;
        EXPECT_EQ(actual.hints, expected.hints) << step;
        EXPECT_EQ(actual.interval, expected.interval) << step;
        EXPECT_EQ(actual.ticking, expected.ticking) << step;
        // The window shows what the controls hold.
        EXPECT_EQ(::IsWindowEnabled(Form().Button2->Handle()) != FALSE, expected.cancel) << step;
    }

    // Clicks a button the way the system does, through its parent's notification.
    void Click(forms::TButton* button) {
        ::SendMessageW(button->Handle(), BM_CLICK, 0, 0);
        Pump();
    }

    void Pick(const char* hour, const char* minute) {
        Form().ComboBox1->SetText(hour);
        Form().ComboBox2->SetText(minute);
    }
};

TEST_F(TArmingTest, CreationPresetsThePickersFromTheClockAndStartsIdle) {
    EXPECT_EQ(Form().ComboBox1->Text(), "21");
    EXPECT_EQ(Form().ComboBox2->Text(), "05");
    EXPECT_EQ(Unit1::NowText, "21:05:37");
    ExpectLook(idle, "created");
    EXPECT_TRUE(fakeOs.CallsTo("SetTimer").empty());
}

class TArmingWithoutSeparator : public TArmingTest {
    void BeforeCreate() override {
        TArmingTest::BeforeCreate();
        fakeOs.Locale[os::TLocaleItem::TimeSeparator] = L"";
    }
};

TEST_F(TArmingWithoutSeparator, PresetsTheMinuteFromTheClockNotFromTheText) {
    EXPECT_EQ(Unit1::NowText, "210537");
    EXPECT_EQ(Form().ComboBox1->Text(), "21");
    EXPECT_EQ(Form().ComboBox2->Text(), "05");
}

TEST_F(TArmingTest, TransitionsSetTheLookTheTimerAndTheArmedTime) {
    Pick("07", "45");
    Click(Form().Button1);
    ExpectLook(armed, "armed");
    EXPECT_EQ(TargetTime, "07:45");
    // The first tick comes just after the clock's next second, 21:05:38.
    EXPECT_EQ(
        fakeOs.CallsTo("SetTimer"),
        std::vector<std::string>{"SetTimer(1, " + std::to_string(600 + Unit1::TickMargin) + ")"});

    Click(Form().Button2);
    ExpectLook(idle, "cancelled");
    EXPECT_EQ(TargetTime, "07:45"); // cancelling keeps it
    EXPECT_EQ(fakeOs.CallsTo("KillTimer"), std::vector<std::string>{"KillTimer(1)"});

    Pick("23", "30");
    Click(Form().Button1);
    ExpectLook(armed, "armed again");
    EXPECT_EQ(TargetTime, "23:30");
    EXPECT_EQ(fakeOs.CallsTo("SetTimer").size(), 2u);
    Click(Form().Button2);

    // The system has no timer to give: the window looks armed, no timer runs, the armed time
    // stays what it was, and the report says why.
    fakeOs.TimerSucceeds = false;
    Pick("08", "00");
    TBox report;
    {
        TReportWatcher watcher([&report](const TBox& box) { report = box; });
        Click(Form().Button1);
        PumpUntil([&watcher] { return watcher.Seen(); });
    }
    EXPECT_EQ(report.text, L"タイマーを取得できません.");
    ExpectLook({false, false, true, false, 1000, false}, "timer refused");
    EXPECT_EQ(TargetTime, "23:30");

    Click(Form().Button2);
    ExpectLook(idle, "cancelled after the refusal");
    fakeOs.TimerSucceeds = true;
    Click(Form().Button1);
    ExpectLook(armed, "armed after the refusal");
    EXPECT_EQ(TargetTime, "08:00");
}

TEST_F(TArmingTest, TheSystemIsKeptAwakeFromArmingUntilCancellingOrClosing) {
    const std::string request = "SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED)";
    const std::string release = "SetThreadExecutionState(ES_CONTINUOUS)";
    const auto requests = [this] { return fakeOs.CallsTo("SetThreadExecutionState"); };
    // Clicks "時刻セット" and tells whether an error report opened.
    const auto arm = [this] {
        bool reported = false;
        TReportWatcher watcher([&reported](const TBox&) { reported = true; });
        Click(Form().Button1);
        return reported;
    };
    using TCalls = std::vector<std::string>;

    // A refused arming asks for nothing.
    Pick("24", "00");
    EXPECT_TRUE(arm());
    fakeOs.TimerSucceeds = false;
    Pick("07", "45");
    EXPECT_TRUE(arm());
    Click(Form().Button2);
    fakeOs.TimerSucceeds = true;
    EXPECT_EQ(requests(), TCalls{}) << "refused arming";

    EXPECT_FALSE(arm());
    EXPECT_EQ(requests(), TCalls{request}) << "armed";
    Click(Form().Button2);
    EXPECT_EQ(requests(), (TCalls{request, release})) << "cancelled";

    // A refused request leaves the arming as it is, with no report, and nothing to release.
    fakeOs.ExecutionStateSucceeds = false;
    EXPECT_FALSE(arm());
    ExpectLook(armed, "armed without the request");
    Click(Form().Button2);
    EXPECT_EQ(requests(), (TCalls{request, release, request})) << "refused request";

    // Closing the window while armed lets the system sleep again.
    fakeOs.ExecutionStateSucceeds = true;
    fakeOs.Calls.clear();
    EXPECT_FALSE(arm());
    EndApplication();
    EXPECT_EQ(requests(), (TCalls{request, release})) << "closed while armed";
}

TEST_F(TArmingTest, PickersAreReadAndCheckedBeforeAnythingChanges) {
    struct TCase {
        const char* hour;
        const char* minute;
        const char* target; // nullptr: refused
    };
    const TCase cases[] = {
        {"07", "45", "07:45"},  {"7", "5", "07:05"},   {"０７", "３０", "07:30"},
        {"23", "59", "23:59"},  {"24", "00", nullptr}, {"99", "00", nullptr},
        {"", "00", nullptr},    {"07", "", nullptr},   {"7:", "30", nullptr},
        {"007", "30", nullptr}, {"07", "60", nullptr}, {" 7", "30", nullptr},
    };
    for (const auto& c : cases) {
        TargetTime = "before";
        Pick(c.hour, c.minute);
        TBox report;
        {
            TReportWatcher watcher([&report](const TBox& box) { report = box; });
            Click(Form().Button1);
            if (c.target == nullptr) {
                EXPECT_TRUE(PumpUntil([&watcher] { return watcher.Seen(); })) << c.hour;
            }
        }
        if (c.target != nullptr) {
            EXPECT_EQ(TargetTime, c.target) << c.hour << ":" << c.minute;
            ExpectLook(armed, c.hour);
            Click(Form().Button2);
        } else {
            EXPECT_EQ(report.text, L"時刻を正しく指定してください.") << c.hour << ":" << c.minute;
            EXPECT_EQ(TargetTime, "before");
            ExpectLook(idle, c.hour);
            // What the user typed stays for them to correct.
            EXPECT_EQ(Form().ComboBox1->Text(), c.hour);
            EXPECT_EQ(Form().ComboBox2->Text(), c.minute);
        }
    }
}

TEST_F(TArmingTest, AfterEachClickTheFocusRestsOnTheWindowAndTabGoesToTheOtherButton) {
    ::SetFocus(Form().Button1->Handle());
    PressKey(VK_SPACE);
    ASSERT_TRUE(PumpUntil([this] { return Form().Button2->Enabled(); }));
    EXPECT_EQ(::GetFocus(), Form().Handle());
    // Space and Enter press nothing now.
    PressKey(VK_SPACE);
    PressKey(VK_RETURN);
    Pump();
    ExpectLook(armed, "keys after arming");
    PressKey(VK_TAB);
    EXPECT_EQ(forms::TControl::FromHandle(::GetFocus()), Form().Button2);

    PressKey(VK_SPACE);
    ASSERT_TRUE(PumpUntil([this] { return Form().Button1->Enabled(); }));
    EXPECT_EQ(::GetFocus(), Form().Handle());
    PressKey(VK_TAB);
    EXPECT_EQ(forms::TControl::FromHandle(::GetFocus()), Form().ComboBox1);
}

TEST_F(TArmingTest, NoHintShowsAnywhereWhileArmed) {
    Click(Form().Button1);
    ASSERT_FALSE(Form().Button1->Enabled());
    for (auto* control : std::initializer_list<forms::TControl*>{
             Form().Button1, Form().Button2, Form().ComboBox1, Form().Label2, Form().GroupBox1}) {
        MoveMouseTo(control->Handle());
        EXPECT_FALSE(PumpUntil([] { return forms::Application().Hints().Showing(); }, 1000))
            << control->Name;
    }
}

} // namespace
