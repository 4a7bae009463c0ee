// The shell's start request for the window (STARTUPINFO's wShowWindow) decides how the program
// opens.
#include "QuorvandelTest.h"

#include <optional>
#include <string>

namespace {

// How the program's two windows stand once it has started.
std::wstring StandingOf(HWND form, HWND application) {
    if (IsIconic(application) && !IsWindowVisible(form)) {
        return L"Minimised";
    }
    if (IsWindowVisible(form) && IsZoomed(form)) {
        return L"Maximised";
    }
    if (IsWindowVisible(form) && !IsIconic(form) && !IsIconic(application)) {
        return L"Normal";
    }
    return L"form visible " + std::to_wstring(IsWindowVisible(form) != 0) + L", form iconic " +
           std::to_wstring(IsIconic(form) != 0) + L", application iconic " +
           std::to_wstring(IsIconic(application) != 0);
}

struct TStartRequest {
    const char* name;
    WORD show;
    const wchar_t* standing;
};

void PrintTo(const TStartRequest& request, std::ostream* out) {
    *out << request.name;
}

const TStartRequest StartRequests[] = {
    {"Maximized", SW_SHOWMAXIMIZED, L"Maximised"},
    {"MinimizedWithoutActivation", SW_SHOWMINNOACTIVE, L"Minimised"},
    {"MinimizedOpensNormally", SW_SHOWMINIMIZED, L"Normal"},
    {"HiddenOpensNormally", SW_HIDE, L"Normal"},
};

class ShellStartTest : public testing::TestWithParam<TStartRequest> {};

TEST_P(ShellStartTest, OpensTheProgramAsRequested) {
    const win32test::TProcess process =
        win32test::TProcess::Start(win32test::ExeUnderTest(), GetParam().show);
    HWND form = nullptr;
    HWND application = nullptr;
    ASSERT_TRUE(win32test::WaitUntil([&] {
        form = win32test::FindTopLevel(process.Id(), L"TForm1");
        application = win32test::FindTopLevel(process.Id(), L"TApplication");
        return form && application && StandingOf(form, application) == GetParam().standing;
    })) << (form && application ? StandingOf(form, application) : L"no windows");
}

INSTANTIATE_TEST_SUITE_P(Requests, ShellStartTest, testing::ValuesIn(StartRequests),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
