// The start-up's first step: the library search is restricted before anything else the program
// does, before it reads the regional settings and before any window of it exists.
#include "app/Startup.h"
#include "support/FakeOs.h"
#include "support/win32/CbtHook.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

TEST(Startup, RestrictsTheDllSearchFirstBeforeAnyWindowExists) {
    fake::TFakeOs fake;
    const os::TOsScope scope(fake);
    // The regional settings' reads join the log too, in this test alone: the start-up reads them
    // right after the step.
    fake.OnLocaleRead = [&fake] { fake.Calls.push_back("a regional setting read"); };
    {
        // Each window the thread creates joins the fake's log, in order with the system calls.
        const win32test::TCbtHook windows([&fake](int code, WPARAM, LPARAM) {
            if (code == HCBT_CREATEWND)
                fake.Calls.push_back("a window created");
            return false;
        });
        ASSERT_TRUE(windows.Hooked());
        const app::TProgram program(Unit1::Form1);
        ASSERT_TRUE(program.Created());
    }
    Unit1::Form1 = nullptr;
    ASSERT_FALSE(fake.Calls.empty());
    EXPECT_EQ(fake.Calls.front(), "RestrictDllSearch");
    EXPECT_EQ(fake.CallsTo("RestrictDllSearch").size(), 1u);
    for (const char* later : {"a regional setting read", "a window created"})
        EXPECT_NE(std::find(fake.Calls.begin(), fake.Calls.end(), std::string(later)),
                  fake.Calls.end())
            << "\"" << later << "\" not seen, so nothing says the step came before it";
}

} // namespace
