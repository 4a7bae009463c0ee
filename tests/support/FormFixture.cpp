#include "support/FormFixture.h"

void TFormFixture::SetUp() {
    scope_ = std::make_unique<os::TOsScope>(fakeOs);
    BeforeCreate();
    program_ = std::make_unique<app::TProgram>(Unit1::Form1);
    ASSERT_TRUE(program_->Created());
    // The tests tick the program's timer themselves; the hints' timers really run.
    fakeOs.TimerWindow = Form().Timer1->Handle();
    fakeOs.OtherTimers = &systemTimers_;
    ::ShowWindow(program_->Application().Handle(), SW_SHOWNOACTIVATE);
    // The mouse starts away from the window, wherever the last test left it.
    ::SetCursorPos(0, 0);
    Form().Show(SW_SHOWNORMAL);
    ASSERT_EQ(
        win32test::BringToForeground(Form().Handle(), win32test::PatienceMs, [this] { Pump(); }),
        L"");
}

void TFormFixture::TearDown() {
    EndApplication();
    scope_.reset();
}

void TFormFixture::EndApplication() {
    program_.reset();
    Unit1::Form1 = nullptr;
}

void TFormFixture::UseTwentyFourHourClock() {
    fakeOs.Locale[os::TLocaleItem::TimeSeparator] = L":";
    fakeOs.Locale[os::TLocaleItem::TimeFormatFlag] = L"1";
    fakeOs.Locale[os::TLocaleItem::LeadingZero] = L"0";
}

void TFormFixture::Pump() {
    program_->Application().ProcessMessages();
}

bool TFormFixture::PumpUntil(const std::function<bool()>& done, DWORD boundMs) {
    return win32test::WaitUntil(
        [&] {
            Pump();
            return done();
        },
        boundMs);
}

void TFormFixture::PressKey(WORD key, bool shift) {
    if (shift)
        win32test::PressChord({VK_SHIFT, key});
    else
        win32test::PressChord({key});
    Pump();
}

void TFormFixture::TypeText(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c == L'\b') {
            PressKey(VK_BACK);
            continue;
        }
        win32test::TypeCharacter(c);
        Pump();
    }
}

void TFormFixture::MoveMouseTo(HWND window) {
    const POINT centre = win32test::CentreOf(window);
    MoveMouseTo(centre.x, centre.y);
}

void TFormFixture::MoveMouseTo(int x, int y) {
    // The X server may still report the previous position once after a jump; a second small
    // move inside the window leaves any late report inside it too.
    win32test::MoveMouse({x, y});
    PumpUntil([] { return false; }, 100);
    win32test::MoveMouse({x + 1, y});
    Pump();
}
