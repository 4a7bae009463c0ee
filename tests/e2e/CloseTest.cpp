// Every way a person closes the program ends it cleanly.
#include "QuorvandelTest.h"

#include "support/win32/KeyWatch.h"

#include <cstdio>
#include <string>

namespace {

bool Ended(const win32test::TProcess& process) {
    return ::WaitForSingleObject(process.Handle(), 0) == WAIT_OBJECT_0;
}

// Whether the program has begun to close: it has ended, or its form is gone or hidden.
bool Closing(HWND form, const win32test::TProcess& process) {
    return Ended(process) || !::IsWindow(form) || !::IsWindowVisible(form);
}

// What became of the program and its form, for a failure message.
std::wstring Outcome(HWND form, const win32test::TProcess& process) {
    std::wstring outcome;
    if (const auto code = process.WaitForExit(0))
        outcome = L"the program ended with exit code " + std::to_wstring(*code);
    else
        outcome = L"the program still runs";
    if (!::IsWindow(form))
        return outcome + L", its form is gone (it was closed)";
    return outcome +
           (::IsWindowVisible(form) ? L", its form still shows" : L", its form is hidden");
}

// Alt+F4 as a person presses it: only while the form is confirmed as the foreground window. When
// the program, answering its messages, shows no sign of closing and the form still holds the
// foreground, the keys were lost (under load Wine loses a whole chord now and then, after the
// system has seen it): the same key is then posted to the form itself, never pressed again. A
// second press races the first one's late arrival: should the form close in between, it goes to
// whatever is in front then, on Windows a console or the desktop's Shut Down dialog, under Wine
// the desktop window, whose Close ends every program of the session (the test runner included).
// Answers what happened when the program did not end with exit code 0: each step with the
// foreground window, the keys the system saw, and what became of the program and its form.
std::wstring PressAltF4(HWND form, HWND, const win32test::TProcess& process) {
    const win32test::TKeyWatch keys;
    std::wstring steps;
    const auto closing = [&] { return Closing(form, process); };
    const int tries = 3;
    for (int attempt = 1; attempt <= tries && !closing(); ++attempt) {
        if (const std::wstring refused = win32test::BringToForeground(form); !refused.empty()) {
            steps += refused + L"; ";
            break;
        }
        if (attempt == 1) {
            const bool taken = win32test::PressChord({VK_MENU, VK_F4});
            steps += L"Alt+F4 pressed with the form in the foreground" +
                     std::wstring(taken ? L"" : L", the system refused part of it") + L"; ";
        } else {
            // F4 with Alt held, as the form's thread reads it from its queue.
            constexpr LPARAM AltDown = LPARAM{1} << 29;
            ::PostMessageW(form, WM_SYSKEYDOWN, VK_F4, AltDown | 1);
            steps += L"Alt+F4 posted to the form; ";
        }
        if (win32test::WaitUntil(closing, e2e::AttemptMs))
            break;
        // A busy program may not have read its keys yet: it is waited for until it answers, and
        // then given the time of a try to read them.
        DWORD_PTR answer = 0;
        if (!::SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, win32test::PatienceMs,
                                   &answer)) {
            steps += L"the program did not answer; ";
            break;
        }
        if (win32test::WaitUntil(closing, e2e::AttemptMs))
            break;
        steps += L"no sign of closing, the foreground: " + e2e::Foreground() + L"; ";
    }
    if (process.WaitForExit() == 0u) {
        // Passed, yet worth knowing: how often the keys are lost (bench/e2e-loop shows it).
        if (steps.find(L"no sign of closing") != std::wstring::npos)
            std::printf("note: Alt+F4 was posted after the keys were lost: %sthe keys the system "
                        "saw: %s\n",
                        win32test::Utf8(steps).c_str(), win32test::Utf8(keys.Seen()).c_str());
        return {};
    }
    return steps + Outcome(form, process) + L"; the foreground now: " + e2e::Foreground() +
           L"; the keys the system saw: " + (keys.Watching() ? keys.Seen() : L"(not watched)");
}

struct TCloseWay {
    const char* name;
    // Closes the program; answers what went wrong, empty when it ended with exit code 0.
    std::wstring (*close)(HWND form, HWND application, const win32test::TProcess& process);
};

void PrintTo(const TCloseWay& way, std::ostream* out) {
    *out << way.name;
}

// Close posted to WINDOW, as the window manager posts it; the program's end is waited for.
std::wstring PostClose(HWND window, HWND form, const win32test::TProcess& process) {
    ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return process.WaitForExit() == 0u ? std::wstring() : Outcome(form, process);
}

const TCloseWay CloseWays[] = {
    {"CloseBox", [](HWND form, HWND,
                    const win32test::TProcess& process) { return PostClose(form, form, process); }},
    {"AltF4", &PressAltF4},
    {"TaskbarClose",
     [](HWND form, HWND application, const win32test::TProcess& process) {
         return PostClose(application, form, process);
     }},
};

class CloseTest : public QuorvandelTest, public testing::WithParamInterface<TCloseWay> {};

TEST_P(CloseTest, EndsTheProgramWithExitCodeZero) {
    EXPECT_EQ(GetParam().close(form_, application_, *process_), L"");
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest, testing::ValuesIn(CloseWays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
