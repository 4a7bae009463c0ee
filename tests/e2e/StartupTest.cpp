// What a person sees once the program has started.
#include "QuorvandelTest.h"
#include "support/win32/Desktop.h"

#include <algorithm>

TEST_F(QuorvandelTest, MainFormShowsItsCaptionCentredOnThePrimaryScreen) {
    EXPECT_EQ(win32test::WindowText(form_), L"-Quorvendel-");

    // The real program lays itself out for its window's resolution.
    const int dpi = win32test::WindowDpi(form_);
    if (dpi != 96)
        GTEST_SKIP() << "the sizes below are written for a form at 96 DPI; this one is at " << dpi;
    SCOPED_TRACE(win32test::GeometryNote(dpi, nullptr));
    const int width = 313;
    const int height = 150;
    const RECT rect = win32test::RectOf(form_);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    EXPECT_EQ(rect.left, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2));
    EXPECT_EQ(rect.top, std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2));
}

TEST_F(QuorvandelTest, ApplicationWindowCarriesTheTitleAndOwnsTheMainForm) {
    EXPECT_EQ(win32test::WindowText(application_), L"Quorvandel");
    EXPECT_EQ(GetWindow(form_, GW_OWNER), application_);
}
