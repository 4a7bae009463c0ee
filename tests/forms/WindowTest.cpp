// The window core's hold on a system window it subclasses: while the object lives the window's
// messages reach it, and once the object has gone the window works on with the procedures it had
// before ours, also when someone has put another procedure in front of ours meanwhile.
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

// A procedure that someone else puts in the window's chain, counting the message and passing
// everything on to the one it replaced.
struct TOtherProcedure {
    WNDPROC replaced = nullptr;
    int seen = 0;
};
TOtherProcedure putInBefore;
TOtherProcedure putInAfter;

template <TOtherProcedure& other>
LRESULT CALLBACK OtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == EM_GETLIMITTEXT)
        ++other.seen;
    return ::CallWindowProcW(other.replaced, window, message, wParam, lParam);
}

LONG_PTR ProcedureOf(HWND window) {
    return ::GetWindowLongPtrW(window, GWLP_WNDPROC);
}

template <TOtherProcedure& other> void PutIn(HWND window) {
    other.replaced = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OtherProc<other>)));
}

TEST(TWindowTest, ASubclassedSystemWindowKeepsItsChainWhenItsObjectGoes) {
    struct TCase {
        const char* name;
        bool before; // a procedure put in before ours
        bool after;  // and one put in front of ours while our object lives
    };
    const TCase cases[] = {
        {"ours alone", false, false},
        {"one before ours", true, false},
        {"one after ours", false, true},
        {"one before ours and one after", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND edit = ::CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 40, 20, nullptr,
                                            nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
        // Only the edit's own procedure knows the limit; the default procedure answers 0.
        const LRESULT limit = ::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0);
        ASSERT_NE(limit, 0);
        putInBefore = {};
        putInAfter = {};
        if (c.before)
            PutIn<putInBefore>(edit);
        const LONG_PTR beforeOurs = ProcedureOf(edit);
        {
            TTakenOver object(edit);
            EXPECT_EQ(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), limit);
            EXPECT_EQ(object.Seen, 1);
            EXPECT_EQ(forms::TWindow::FromHandle(edit), &object);
            if (c.after)
                PutIn<putInAfter>(edit);
        }
        EXPECT_EQ(forms::TWindow::FromHandle(edit), nullptr);
        // With nothing in front of ours, the window has its procedure from before ours again.
        EXPECT_EQ(ProcedureOf(edit),
                  c.after ? reinterpret_cast<LONG_PTR>(&OtherProc<putInAfter>) : beforeOurs);
        putInBefore.seen = putInAfter.seen = 0;
        EXPECT_EQ(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), limit)
            << "the edit's own procedure answers";
        EXPECT_EQ(putInAfter.seen, c.after ? 1 : 0) << "the one after ours stays in front";
        EXPECT_EQ(putInBefore.seen, c.before ? 1 : 0) << "the one before ours is not skipped";
        ::DestroyWindow(edit);
    }
}

} // namespace
