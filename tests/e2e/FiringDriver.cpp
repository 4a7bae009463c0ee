// Drives the Quorvandel.exe of its Wine session through a whole armed life, and writes what it sees
// to the file named on its command line, a line at a time, so that the lines survive the shutdown
// that ends this driver too:
//   started            the driver runs (before anything else)
//   form CAPTION       the main form found with every control
//   step WHAT: STATE   before each step of arming a time not now: the pickers, the look, the
//                      caption, where the mouse pointer is and the window under it
//   armed HH:MM        what the pickers held when a time not now was armed
//   tick CAPTION       each distinct caption the ticks bring while a time not now is armed
//   cancelled CAPTION  the caption once cancelling has brought back the Idle look
//   changed CAPTION    a caption that came after that (there should be none)
//   fired CAPTION      the caption after arming the current minute ("ShutDownします。")
//   failed WHAT        a step that did not happen
// Run only by FiringInOwnSession.sh, which judges the lines.
#include "MainWindow.h"

#include <set>
#include <string>

namespace {

// Exit codes for the script: the driver gave up, or outlived the shutdown it waited for.
constexpr int StepFailed = 2;
constexpr int NotEnded = 3;

// Ticks to see before judging the caption's form; the caption changes once a second.
constexpr std::size_t TicksToSee = 3;
// How long a cancelled caption is watched for a change: a few ticks' worth.
constexpr DWORD QuietMs = 3000;

class TReport {
public:
    explicit TReport(const wchar_t* path)
        : file_(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}

    // Writes the line in UTF-8 straight to the file: nothing waits in a buffer.
    void Line(const std::wstring& text) {
        const std::string bytes = win32test::Utf8(text + L"\n");
        DWORD written = 0;
        WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

    bool Open() const { return file_.get() != INVALID_HANDLE_VALUE; }

private:
    win32test::THandle file_;
};

// Records each distinct caption that the ticks bring to FORM as "tick" lines until it has seen
// COUNT of them.
bool WatchTicks(TReport& report, HWND form, std::size_t count) {
    std::set<std::wstring> seen;
    const std::wstring before = win32test::WindowText(form);
    return win32test::WaitUntil([&] {
        const std::wstring caption = win32test::WindowText(form);
        if (caption != before && seen.insert(caption).second) {
            report.Line(L"tick " + caption);
        }
        return seen.size() >= count;
    });
}

// Arms the minute the clock is at; when the minute turns between reading the clock and arming,
// cancels and tries again. True once the caption has announced the shutdown.
bool ArmNow(TReport& report, const e2e::TMainWindow& window) {
    const std::wstring announcement = L"ShutDownします。";
    for (int attempt = 0; attempt < 3; ++attempt) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        if (!e2e::TypeInto(window.hour, e2e::TwoDigits(now.wHour)) ||
            !e2e::TypeInto(window.minute, e2e::TwoDigits(now.wMinute)) ||
            !e2e::ClickForLook(window, window.arm, L"Armed")) {
            return false;
        }
        if (win32test::WaitUntil([&] { return win32test::WindowText(window.form) == announcement; },
                                 QuietMs)) {
            report.Line(L"fired " + announcement);
            return true;
        }
        if (!e2e::ClickForLook(window, window.cancel, L"Idle")) {
            return false;
        }
    }
    return false;
}

// What a person would see of WINDOW at a step: the pickers, the look, the caption, and where the
// mouse pointer is.
std::wstring StateOf(const e2e::TMainWindow& window) {
    return L"pickers " + win32test::WindowText(window.hour) + L" " +
           win32test::WindowText(window.minute) + L", " + e2e::LookOf(window) + L", caption " +
           win32test::WindowText(window.form) + L", pointer " + e2e::PointerPlace();
}

int Fail(TReport& report, const std::wstring& what) {
    report.Line(L"failed " + what + L" (the foreground window: " + e2e::Foreground() + L")");
    return StepFailed;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return StepFailed;
    }
    TReport report(argv[1]);
    if (!report.Open()) {
        return StepFailed;
    }
    report.Line(L"started");
    const HWND form = e2e::WaitForMainForm(0);
    if (form == nullptr)
        return Fail(report, L"the main form did not appear with its controls");
    report.Line(L"form " + win32test::WindowText(form));
    const e2e::TMainWindow window(form);
    if (!window.Complete()) {
        return Fail(report, L"the main form lacks a picker or a button");
    }

    // Until a time not now is armed, the pickers hold the current minute: a click on 時刻セット
    // that nobody meant would fire. Each step says what the window showed before it.
    const auto step = [&](const std::wstring& what) {
        report.Line(L"step " + what + L": " + StateOf(window));
    };
    const std::wstring hour = e2e::HourNotNow();
    step(L"typing the hour " + hour);
    if (!e2e::TypeInto(window.hour, hour)) {
        return Fail(report,
                    L"typing the hour " + hour + L": " + win32test::WindowText(window.hour));
    }
    step(L"typing the minute 30");
    if (!e2e::TypeInto(window.minute, L"30")) {
        return Fail(report, L"typing the minute 30: " + win32test::WindowText(window.minute));
    }
    step(L"arming");
    if (const std::wstring unsafe = e2e::NotSafeToArm(window, hour, L"30"); !unsafe.empty())
        return Fail(report, L"arming a time that is not now: " + unsafe);
    if (!e2e::ClickForLook(window, window.arm, L"Armed")) {
        return Fail(report, L"arming a time that is not now: " +
                                win32test::WindowText(window.hour) + L" " +
                                win32test::WindowText(window.minute));
    }
    // What the pickers held when the program took them: a session that ends from here on can be
    // told from one that ended before anything was armed.
    report.Line(L"armed " + win32test::WindowText(window.hour) + L":" +
                win32test::WindowText(window.minute));
    if (!WatchTicks(report, form, TicksToSee)) {
        return Fail(report, L"the caption did not tick");
    }

    if (!e2e::ClickForLook(window, window.cancel, L"Idle")) {
        return Fail(report, L"cancelling");
    }
    const std::wstring cancelled = win32test::WindowText(form);
    report.Line(L"cancelled " + cancelled);
    if (win32test::WaitUntil([&] { return win32test::WindowText(form) != cancelled; }, QuietMs)) {
        report.Line(L"changed " + win32test::WindowText(form));
    }

    if (!ArmNow(report, window)) {
        return Fail(report, L"arming the current minute did not announce the shutdown");
    }
    // The shutdown ends this driver with the rest of the session.
    WaitForSingleObject(GetCurrentProcess(), win32test::PatienceMs);
    return NotEnded;
}
