// A change of the system's colours (a new palette, a high-contrast theme) while the program runs:
// the system tells top-level windows alone (WM_SYSCOLORCHANGE), and common controls, which keep
// colours of their own, learn of it only when their parent passes it on.
#include "support/FormFixture.h"

#include <set>

namespace {

// The windows of this thread that are sent WM_SYSCOLORCHANGE while it lives.
class TColourChangeWatch {
public:
    TColourChangeWatch()
        : hook_(::SetWindowsHookExW(WH_CALLWNDPROC, &Proc, nullptr, ::GetCurrentThreadId())) {}
    ~TColourChangeWatch() {
        ::UnhookWindowsHookEx(hook_);
        told_.clear();
    }
    TColourChangeWatch(const TColourChangeWatch&) = delete;
    TColourChangeWatch& operator=(const TColourChangeWatch&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    bool Told(HWND window) const { return told_.count(window) != 0; }

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent.message == WM_SYSCOLORCHANGE)
            told_.insert(sent.hwnd);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
    static inline std::set<HWND> told_;
};

using TSystemColourTest = TFormFixture;

TEST_F(TSystemColourTest, AChangeOfTheSystemColoursReachesEveryControl) {
    const TColourChangeWatch watch;
    ASSERT_TRUE(watch.Hooked());
    ::SendMessageW(Form().Handle(), WM_SYSCOLORCHANGE, 0, 0);
    ASSERT_TRUE(watch.Told(Form().Handle()));
    const forms::TControl* const controls[] = {
        Form().Panel1,    Form().GroupBox1, Form().Label2,  Form().ComboBox1, Form().Label4,
        Form().ComboBox2, Form().Button1,   Form().Button2, Form().Button3,
    };
    for (const forms::TControl* control : controls)
        EXPECT_TRUE(watch.Told(control->Handle())) << control->Name;
}

} // namespace
