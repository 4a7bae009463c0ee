// The desktop's screenshot reads physical pixels whatever the awareness of the thread that asks:
// inside TPhysicalPixels a thread made unaware (as a program without a manifest is on Windows,
// its metrics scaled to 96 DPI) is per-monitor aware, and it is unaware again after.
#include "support/win32/DpiAwareness.h"

#include "os/win32/SystemFunction.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using TSetThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

TEST(PhysicalPixels, MakeAnUnawareThreadPerMonitorAwareForTheirTime) {
    const auto set =
        os::FindSystemFunction<TSetThreadContext>(L"user32.dll", "SetThreadDpiAwarenessContext");
    if (set == nullptr)
        GTEST_SKIP() << "no thread awareness before Windows 10 version 1607";
    const DPI_AWARENESS_CONTEXT before = set(DPI_AWARENESS_CONTEXT_UNAWARE);
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(win32test::ThreadDpiAwareness(), "unaware");
    {
        const win32test::TPhysicalPixels physical;
        EXPECT_EQ(win32test::ThreadDpiAwareness(), win32test::ManifestDpiAwareness());
    }
    EXPECT_EQ(win32test::ThreadDpiAwareness(), "unaware");
    set(before);
}

} // namespace
