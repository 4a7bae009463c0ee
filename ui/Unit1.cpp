#include "Unit1.h"

#include "ScheduleRules.h"
#include "ShutdownSequence.h"
#include "forms/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatTime.h"

namespace Unit1 {

namespace {

constexpr unsigned TickInterval = 1000;
constexpr const char* ClockPattern = "HH:mm:ss";

// The "HH:mm:ss" text of the clock reading NowTime.
void KeepNowText() {
    NowText = rtl::FormatDateTime(ClockPattern, NowTime);
}

// The window that carries the program's taskbar button.
os::THandle TaskbarWindow() {
    return forms::Application().Handle();
}

} // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(L"TForm1") {
    OnActivate = {this, &TForm1::FormActivate};
    OnDeactivate = {this, &TForm1::FormDeactivate};
}

TForm1::~TForm1() {
    StayAwake.Release();
    // The flash goes with the window.
    LastMinuteWarning = {};
}

void TForm1::FormCreate(TObject*) {
    // The ticks keep to the wall clock's seconds, minimised too.
    Timer1->SetCoalescable(false);
    NowTime = rtl::Now();
    KeepNowText();
    // The pickers come from the clock itself, whatever the region puts between the fields.
    ComboBox1->SetText(ClockHour(NowTime));
    ComboBox2->SetText(ClockMinute(NowTime));
    Button2->SetEnabled(false);
}

void TForm1::Button1Click(TObject*) {
    // A time the clock can never show would look armed and never fire: refuse it first.
    const auto hour = PickerField(ComboBox1->Text(), HighestHour);
    const auto minute = PickerField(ComboBox2->Text(), HighestMinute);
    if (!hour || !minute)
        throw rtl::Exception("時刻を正しく指定してください");
    ComboBox1->SetText(*hour);
    ComboBox2->SetText(*minute);

    ComboBox1->SetEnabled(false);
    ComboBox2->SetEnabled(false);
    Button1->SetEnabled(false);
    Button2->SetEnabled(true);
    GroupBox1->SetShowHint(false);
    // The ticks keep to the wall clock's seconds from the first one on.
    const rtl::TDateTime now = rtl::Now();
    Timer1->SetIntervalWithFirstTick(TickInterval, NextTickDelay(now));
    TargetTime = *hour + ":" + *minute;
    // A shutdown the system accepted for an earlier arming no longer excuses a refusal.
    ShutdownAccepted = false;
    StayAwake.Request();
    LastMinuteWarning.Arm(TaskbarWindow(), TargetTime, now);
}

void TForm1::Button2Click(TObject*) {
    ComboBox1->SetEnabled(true);
    ComboBox2->SetEnabled(true);
    Button1->SetEnabled(true);
    Button2->SetEnabled(false);
    GroupBox1->SetShowHint(true);
    Timer1->SetInterval(0);
    StayAwake.Release();
    LastMinuteWarning.Cancel(TaskbarWindow());
}

// The main window is the one the user looks at: while it is active, the warning needs no flash.
void TForm1::FormActivate(TObject*) {
    LastMinuteWarning.SetWindowActive(TaskbarWindow(), true);
}

void TForm1::FormDeactivate(TObject*) {
    LastMinuteWarning.SetWindowActive(TaskbarWindow(), false);
}

void TForm1::Timer1Timer(TObject*) {
    // One clock reading serves the whole tick, so the caption shows the second that is compared.
    NowTime = rtl::Now();
    // The next tick is moved before anything that can fail (the texts take memory): a tick that
    // fails still leaves the next one at its second, not the short wait of an early tick repeating.
    Timer1->SetNextTick(NextTickDelay(NowTime));
    KeepNowText();
    // The region's designators may have no Shift-JIS form: the caption takes them as wide text.
    // "-Quorvandel-" here and the idle "-Quorvendel-" of the form definition are both as meant.
    SetText(L"-Quorvandel-" + rtl::FormatLongTime(NowTime));
    LastMinuteWarning.Tick(TaskbarWindow(), TargetTime, NowTime);
    if (TimeMatches(TargetTime, NowTime)) {
        SetText("ShutDownします。");
        Button3Click(nullptr);
    }
}

void TForm1::Button3Click(TObject*) {
    Button1->SetText("Now ShutDown!");
    RunShutdownSequence();
}

} // namespace Unit1
