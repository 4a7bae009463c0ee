// The window core's hold on a system window it subclasses: while the object lives the window's
// messages reach it, and once the object has gone the window works on with its own procedure, also
// when someone has put another procedure in front of ours meanwhile.
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// An object that takes over a system window made elsewhere and counts one message reaching it.
class TTakenOver : public forms::TWindow {
public:
    explicit TTakenOver(HWND window) { Attach(window); }
    int Seen = 0;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == EM_GETLIMITTEXT)
            ++Seen;
        return Default(message, wParam, lParam);
    }
};

// A procedure that someone else puts in front of ours, passing everything on.
WNDPROC behindInFront = nullptr;
int seenInFront = 0;
LRESULT CALLBACK InFront(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == EM_GETLIMITTEXT)
        ++seenInFront;
    return ::CallWindowProcW(behindInFront, window, message, wParam, lParam);
}

TEST(TWindowTest, ASubclassedSystemWindowWorksOnWhenItsObjectGoes) {
    struct TCase {
        const char* name;
        bool anotherInFront;
    };
    const TCase cases[] = {
        {"ours the last procedure put in", false},
        {"another procedure put in front of ours", true},
    };
    for (const auto& c : cases) {
        const HWND edit = ::CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 40, 20, nullptr,
                                            nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
        // Only the edit's own procedure knows the limit; the default procedure answers 0.
        const LRESULT limit = ::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0);
        ASSERT_NE(limit, 0);
        seenInFront = 0;
        {
            TTakenOver object(edit);
            EXPECT_EQ(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), limit) << c.name;
            EXPECT_EQ(object.Seen, 1) << c.name;
            EXPECT_EQ(forms::TWindow::FromHandle(edit), &object) << c.name;
            if (c.anotherInFront)
                behindInFront = reinterpret_cast<WNDPROC>(
                    ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InFront)));
        }
        EXPECT_EQ(forms::TWindow::FromHandle(edit), nullptr) << c.name;
        EXPECT_EQ(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), limit)
            << c.name << ": the edit's own procedure answers";
        EXPECT_EQ(seenInFront, c.anotherInFront ? 1 : 0)
            << c.name << ": the procedure put in front stays in front";
        ::DestroyWindow(edit);
    }
}

} // namespace
