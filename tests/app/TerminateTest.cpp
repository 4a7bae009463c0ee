// An exception that escapes everything: a child program throws past its entry, and the terminate
// handler shows the error report's box and ends the child with exit code 3.
#include "support/win32/Beside.h"
#include "support/win32/Process.h"
#include "support/win32/Wait.h"
#include "support/win32/Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

TEST(Terminate, AnExceptionPastEverythingShowsTheBoxAndEndsTheProgram) {
    const auto child =
        win32test::TProcess::Start(win32test::BesideThisProgram(L"terminate_child.exe"));

    HWND box = nullptr;
    ASSERT_TRUE(win32test::WaitUntil([&] {
        return (box = win32test::FindTopLevel(child.Id(), L"#32770")) != nullptr;
    })) << "no box";
    const std::wstring caption = win32test::WindowText(box);
    const std::wstring text = win32test::WindowText(::GetDlgItem(box, 0xFFFF));
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);

    EXPECT_EQ(caption, L"Quorvandel");
    EXPECT_EQ(text, L"タイマーを取得できません");
    EXPECT_EQ(child.WaitForExit(), 3u);
}

} // namespace
