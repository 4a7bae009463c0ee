// Every way a person closes the program ends it cleanly.
#include "QuorvandelTest.h"

namespace {

struct TCloseWay {
    const char* name;
    void (*close)(HWND form, HWND application);
};

void PrintTo(const TCloseWay& way, std::ostream* out) {
    *out << way.name;
}

const TCloseWay CloseWays[] = {
    {"CloseBox", [](HWND form, HWND) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"AltF4",
     [](HWND form, HWND) {
         ASSERT_TRUE(e2e::BringToForeground(form));
         win32test::PressChord({VK_MENU, VK_F4});
     }},
    {"TaskbarClose",
     [](HWND, HWND application) { PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class CloseTest : public QuorvandelTest, public testing::WithParamInterface<TCloseWay> {};

TEST_P(CloseTest, EndsTheProgramWithExitCodeZero) {
    GetParam().close(form_, application_);
    EXPECT_EQ(process_->WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest, testing::ValuesIn(CloseWays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
