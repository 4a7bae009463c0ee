// Linked into every listed test program: it runs as aware of DPI as Quorvandel.exe, by the same
// manifest's settings (TestProgram.manifest), so that the windows it reads and the points it
// clicks are the screen's physical pixels, as the program's are.
#include "support/win32/DpiAwareness.h"
#include "support/win32/Beside.h"

#include <gtest/gtest.h>

namespace {

// The settings Windows reads from the program's manifest when it starts it, and the awareness it
// then runs with, read back (Wine makes every program per-monitor aware, manifest or not; Windows
// makes a program without one unaware, and scales its coordinates).
TEST(ThisTestProgram, IsAsDpiAwareAsTheProgram) {
    EXPECT_EQ(win32test::DpiManifestProblem(win32test::ThisProgramPath()), "");
    EXPECT_EQ(win32test::ThreadDpiAwareness(), win32test::ManifestDpiAwareness());
}

} // namespace
