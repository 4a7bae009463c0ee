// Input through the system's queue lands where it was aimed.
#include "support/win32/Input.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// Every pixel of a row and of a column of the virtual desktop, its first and last ones included:
// a move aimed at it puts the pointer on it, and no rounding of the system's puts it on the one
// before. SendInput only queues the move: a miss is counted once the pointer has not shown the aim
// within the bound, where it then stands. A few misses say enough, and each waits out the bound.
TEST(Input, AMoveLandsOnThePixelItWasAimedAt) {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    std::string missed;
    int misses = 0;
    constexpr int EnoughMisses = 8;
    const auto check = [&](POINT aim) {
        if (misses == EnoughMisses)
            return;
        const std::string aimed = "(" + std::to_string(aim.x) + ", " + std::to_string(aim.y) + ")";
        POINT at{};
        if (!win32test::MoveMouse(aim)) {
            missed += aimed + " not moved; ";
            ++misses;
        } else if (!win32test::PointerSettlesAt(aim)) {
            missed += aimed + (::GetCursorPos(&at) ? " went to (" + std::to_string(at.x) + ", " +
                                                         std::to_string(at.y) + "); "
                                                   : " not read back; ");
            ++misses;
        }
    };
    for (int x = left; x < left + width; ++x)
        check({x, top + height / 2});
    for (int y = top; y < top + height; ++y)
        check({left + width / 2, y});
    EXPECT_EQ(missed, "") << "the virtual desktop: " << width << " x " << height << " at (" << left
                          << ", " << top << ")";
}

} // namespace
