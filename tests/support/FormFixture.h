// The real main window, loaded from its stored definition in this test program, shown and active
// on Wine's desktop, with a fake operating system behind it. Keys and mouse moves go through the
// system's input queue, as a person's would.
#pragma once

#include "app/Startup.h"
#include "os/win32/Win32Os.h"
#include "support/FakeOs.h"
#include "support/win32/Foreground.h"
#include "support/win32/Input.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

class TFormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Runs before the window is created, for a test to fix the clock or the region first.
    virtual void BeforeCreate() {}
    void TearDown() override;

    Unit1::TForm1& Form() { return *Unit1::Form1; }
    // Ends the application as the end of its message loop does: the main window and its controls
    // are destroyed.
    void EndApplication();

    // Dispatches what is waiting, through the program's own keyboard and hint handling.
    void Pump();
    // Pumps until `done` holds or a generous bound passes; returns whether it held.
    bool PumpUntil(const std::function<bool()>& done, DWORD boundMs = 10000);

    // The regional clock of the tests that read captions: ":" separator, 24-hour clock, no leading
    // zero ("7:44:59").
    void UseTwentyFourHourClock();

    void PressKey(WORD key, bool shift = false);
    void TypeText(const std::wstring& text);
    void MoveMouseTo(HWND window);
    void MoveMouseTo(int x, int y);

    fake::TFakeOs fakeOs;

private:
    os::TWin32Os systemTimers_;
    std::unique_ptr<os::TOsScope> scope_;
    std::unique_ptr<app::TProgram> program_;
};
