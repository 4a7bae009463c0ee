#pragma once

// The controls of Quorvandel's main form as a person finds them on screen, and the two things a
// person does with the pickers: type into them and read them.

#include "Driver.h"

#include <string>

namespace e2e {

struct TMainWindow {
    // Finds the controls of FORM (a "TForm1"); any of them missing is nullptr.
    explicit TMainWindow(HWND form);

    HWND form;
    HWND hour;   // the hour picker, "ComboBox"
    HWND minute; // the minute picker
    HWND arm;    // "時刻セット"
    HWND cancel; // "セット解除"

    // Whether every control was found.
    bool Complete() const;
};

// The main form ("TForm1") of the process PROCESS_ID (0: of any process) once it is on screen
// with every control found, or nullptr when it is not within the bound. The controls are found by
// their texts, read from the program, which a busy machine may keep from answering for a while.
HWND WaitForMainForm(DWORD processId);

// Types TEXT into PICKER as a person would: clicks its edit field, selects all (Home, Shift+End)
// and types TEXT, or deletes the selection when TEXT is empty. False when the picker does not
// show TEXT within the bound (auto-completion may make it show more than was typed). Tries again
// when the picker does not show TEXT soon.
bool TypeInto(HWND picker, const std::wstring& text);

// What the controls show: "Idle", "Armed", or which of them are enabled when it is neither.
std::wstring LookOf(const TMainWindow& window);
// Clicks BUTTON of WINDOW until the window has that LOOK; false if it never does.
bool ClickForLook(const TMainWindow& window, HWND button, const std::wstring& look);

// VALUE (0 to 99) as a picker shows it, two digits.
std::wstring TwoDigits(int value);
// An hour, two digits, half a day from the clock's: arming it cannot fire.
std::wstring HourNotNow();
// A minute, two digits, half an hour from the clock's.
std::wstring MinuteNotNow();

// Why 時刻セット must not be pressed now, or empty when it may be. The pickers must show HOUR and
// MINUTE, the text that was typed, and the minute they make must begin and end at least two
// minutes away from now. That minute is read as a clock would read the fields, even one the
// program refuses (an empty field as 0, a minute past 59 into the next hour, an hour past 23 into
// the next day), so that no press, even of a program that took such a value, arms a minute that
// comes while the test runs: on a machine that grants the shutdown, it would shut it down.
std::wstring NotSafeToArm(const TMainWindow& window, const std::wstring& hour,
                          const std::wstring& minute);
// The same judgement for pickers that show SHOWN_HOUR and SHOWN_MINUTE when the clock reads NOW.
std::wstring NotSafeToArmAt(const std::wstring& shownHour, const std::wstring& shownMinute,
                            const std::wstring& hour, const std::wstring& minute,
                            const SYSTEMTIME& now);

} // namespace e2e
