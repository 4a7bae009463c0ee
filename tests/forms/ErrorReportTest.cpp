// The error report: the box it shows, and the windows it disables and gives back.
#include "forms/ErrorReport.h"
#include "FormFixture.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <vector>

namespace {

struct TBox {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
    HWND owner = nullptr;
    int buttons = 0;
    bool icon = false;
};

std::vector<HWND> OpenBoxes() {
    std::vector<HWND> boxes;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

TBox Describe(HWND window) {
    TBox box;
    box.window = window;
    box.caption = WindowText(window);
    box.owner = ::GetWindow(window, GW_OWNER);
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        ::GetClassNameW(child, name, 16);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (std::wstring(name) == L"Button")
            ++box.buttons;
        else if ((style & SS_TYPEMASK) == SS_ICON)
            box.icon = true;
        else if (std::wstring(name) == L"Static" && box.text.empty())
            box.text = WindowText(child);
    }
    return box;
}

// Runs `whileOpen` inside the report's own message loop once a new box is up, then closes it.
class TReportWatcher {
public:
    explicit TReportWatcher(std::function<void(const TBox&)> whileOpen)
        : whileOpen_(std::move(whileOpen)), before_(OpenBoxes()) {
        current_ = this;
        timer_ = ::SetTimer(nullptr, 0, 20, &Tick);
    }
    ~TReportWatcher() {
        ::KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    bool Seen() const { return seen_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TReportWatcher* self = current_;
        if (self == nullptr || self->seen_)
            return;
        for (HWND box : OpenBoxes()) {
            if (std::find(self->before_.begin(), self->before_.end(), box) != self->before_.end())
                continue;
            self->seen_ = true;
            ::KillTimer(nullptr, self->timer_);
            self->whileOpen_(Describe(box));
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
    }
    static inline TReportWatcher* current_ = nullptr;
    std::function<void(const TBox&)> whileOpen_;
    std::vector<HWND> before_;
    UINT_PTR timer_ = 0;
    bool seen_ = false;
};

template <class TError> void Raise(const TError& error) {
    try {
        throw error;
    } catch (...) {
        forms::ReportCurrentException();
    }
}

using TErrorReportTest = TFormFixture;

TEST_F(TErrorReportTest, ShowsTheMessageInAStopBoxOwnedByTheApplicationWindow) {
    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    Raise(rtl::EOutOfResources("タイマーを取得できません"));
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(seen.caption, L"Quorvandel");
    EXPECT_EQ(seen.text, L"タイマーを取得できません.");
    EXPECT_EQ(seen.owner, forms::Application().Handle());
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.icon);
}

TEST_F(TErrorReportTest, AMessageEndingInAParenthesisIsShownUnchanged) {
    TBox seen;
    TReportWatcher watcher([&seen](const TBox& box) { seen = box; });
    Raise(rtl::Exception("I/O エラー (105)"));
    EXPECT_EQ(seen.text, L"I/O エラー (105)");
}

TEST_F(TErrorReportTest, TheSilentKindShowsNothing) {
    TReportWatcher watcher([](const TBox&) {});
    Raise(rtl::EAbort("silent"));
    Pump();
    EXPECT_FALSE(watcher.Seen());
}

TEST_F(TErrorReportTest, DisablesTheProgramsWindowsWhileUpAndGivesBackExactlyThose) {
    auto popup = [](DWORD extra) {
        return ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | extra, 0, 0, 40, 40,
                                 nullptr, nullptr, nullptr, nullptr);
    };
    const HWND alreadyDisabled = popup(WS_DISABLED);
    const HWND goneMeanwhile = popup(0);
    ::SetFocus(Form().ComboBox2->Handle());
    Pump();
    const HWND focus = ::GetFocus();
    bool formEnabledWhileUp = true;
    TReportWatcher watcher([&](const TBox&) {
        formEnabledWhileUp = ::IsWindowEnabled(Form().Handle()) != FALSE;
        ::DestroyWindow(goneMeanwhile);
    });
    Raise(rtl::Exception("x"));
    ASSERT_TRUE(watcher.Seen());
    EXPECT_FALSE(formEnabledWhileUp);
    EXPECT_TRUE(::IsWindowEnabled(Form().Handle()));
    EXPECT_FALSE(::IsWindowEnabled(alreadyDisabled));
    EXPECT_EQ(::GetActiveWindow(), Form().Handle());
    EXPECT_EQ(::GetFocus(), focus);
    ::DestroyWindow(alreadyDisabled);
}

TEST_F(TErrorReportTest, ANewerReportDisablesTheOlderOneUntilItCloses) {
    bool olderEnabledUnderNewer = true;
    bool olderEnabledAfterNewer = false;
    TBox newer;
    TReportWatcher outer([&](const TBox& older) {
        {
            TReportWatcher inner([&](const TBox& box) {
                newer = box;
                olderEnabledUnderNewer = ::IsWindowEnabled(older.window) != FALSE;
            });
            Raise(rtl::Exception("second"));
        }
        olderEnabledAfterNewer = ::IsWindowEnabled(older.window) != FALSE;
    });
    Raise(rtl::Exception("first"));
    ASSERT_TRUE(outer.Seen());
    EXPECT_EQ(newer.text, L"second.");
    EXPECT_FALSE(olderEnabledUnderNewer);
    EXPECT_TRUE(olderEnabledAfterNewer);
}

} // namespace
