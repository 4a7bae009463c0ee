// Where a hint stands for each place of the mouse, on monitors anywhere in the desktop.
#include "forms/HintPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(HintPlacement, StandsUnderTheMouseInsideTheWorkAreaOfItsMonitor) {
    // The work areas of a primary monitor with its taskbar at the bottom, and of a second one left
    // of it and higher up, at negative coordinates, with its taskbar on its left (from -1280 to
    // -1240).
    const forms::THintArea primary{0, 0, 1920, 1040};
    const forms::THintArea left{-1240, -200, 0, 824};
    const long cursorHeight = 24;
    const long width = 300, height = 20;
    struct TCase {
        const char* name;
        forms::THintArea area;
        forms::THintPoint cursor;
        forms::THintPoint expected;
    };
    const TCase cases[] = {
        {"room all round", primary, {500, 400}, {500, 424}},
        {"at the right edge", primary, {1800, 400}, {1620, 424}},
        {"at the bottom edge, above the taskbar", primary, {500, 1030}, {500, 1020}},
        {"in the bottom right corner", primary, {1919, 1039}, {1620, 1020}},
        {"at the left edge", primary, {0, 400}, {0, 424}},
        {"at the top edge", primary, {500, 0}, {500, 24}},
        {"second monitor, room all round", left, {-1000, 0}, {-1000, 24}},
        {"second monitor, its right edge", left, {-10, 0}, {-300, 24}},
        {"second monitor, its bottom edge", left, {-1000, 820}, {-1000, 804}},
        {"second monitor, its top edge", left, {-1000, -200}, {-1000, -176}},
        {"second monitor, over its taskbar", left, {-1270, 0}, {-1240, 24}},
    };
    for (const TCase& c : cases) {
        const forms::THintPoint at =
            forms::PlaceHint(c.cursor, cursorHeight, width, height, c.area);
        EXPECT_EQ(at.X, c.expected.X) << c.name;
        EXPECT_EQ(at.Y, c.expected.Y) << c.name;
    }
}

TEST(HintPlacement, AHintLargerThanTheAreaStartsAtItsTopLeftCorner) {
    const forms::THintArea area{-800, -600, 0, 0};
    const forms::THintPoint at = forms::PlaceHint({-10, -10}, 24, 1000, 700, area);
    EXPECT_EQ(at.X, -800);
    EXPECT_EQ(at.Y, -600);
}

} // namespace
