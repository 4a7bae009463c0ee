// The foreground asked for as Windows allows it. Wine grants every request, so a stand-in refuses
// in its place, as Windows refuses a process that is not in front and received no input: each try
// asks on a hot key of the test's own, then after a nudge of the pointer, and then the window is
// brought in front by a click on its own caption, only where the caption is in sight and never as a
// double click; a failure says what each route did and names the window that kept the foreground.
#include "support/win32/Foreground.h"
#include "support/win32/Windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const wchar_t* const ClassName = L"QvForegroundTest";

// What the tries did, in order: each request the stand-in refused, by its route, and each press on
// a caption.
std::vector<std::string> events;

void Pump() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// A top-level window of this thread that counts the presses on it: on its caption, double clicks
// there, and on its client area. One that a click does not activate (as a window that answers
// WM_MOUSEACTIVATE so) keeps the caption's presses from the system's handling too.
class TWindow {
public:
    TWindow(const wchar_t* title, RECT at, DWORD style, DWORD exStyle, bool clickActivates)
        : clickActivates_(clickActivates) {
        static const ATOM registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = Proc;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            windowClass.lpszClassName = ClassName;
            return ::RegisterClassW(&windowClass);
        }();
        if (registered == 0)
            return;
        handle_ = ::CreateWindowExW(exStyle, ClassName, title, style, at.left, at.top,
                                    at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), this);
        ::ShowWindow(handle_, SW_SHOWNOACTIVATE);
        Pump();
    }
    ~TWindow() { ::DestroyWindow(handle_); }
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    HWND Handle() const { return handle_; }

    int captionPresses = 0;
    int captionDoubleClicks = 0;
    int clientPresses = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            ::SetWindowLongPtrW(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(
                                    reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<TWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self == nullptr)
            return ::DefWindowProcW(window, message, wParam, lParam);
        switch (message) {
        case WM_MOUSEACTIVATE:
            if (!self->clickActivates_)
                return MA_NOACTIVATE;
            break;
        case WM_NCLBUTTONDOWN:
            if (wParam == HTCAPTION) {
                ++self->captionPresses;
                events.push_back("caption");
                if (!self->clickActivates_)
                    return 0;
            }
            break;
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION) {
                ++self->captionDoubleClicks;
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            ++self->clientPresses;
            break;
        default:
            break;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    bool clickActivates_;
    HWND handle_ = nullptr;
};

constexpr DWORD Overlapped = WS_OVERLAPPEDWINDOW;

class ForegroundTest : public testing::Test {
protected:
    // The window that holds the foreground when a test begins, brought in front as every step of
    // the tests brings its window; from then on every request is refused, and counted.
    void SetUp() override {
        ASSERT_NE(holder_.Handle(), nullptr);
        ASSERT_EQ(win32test::BringToForeground(holder_.Handle(), win32test::PatienceMs, Pump), L"");
        events.clear();
        refusing_.emplace([this](HWND, win32test::TForegroundRoute route) {
            ++asked_;
            events.push_back(route == win32test::TForegroundRoute::HotKey ? "hot key" : "nudge");
            return false;
        });
    }
    void TearDown() override { events.clear(); }

    TWindow holder_{L"holder", {0, 0, 300, 200}, Overlapped, 0, true};
    int asked_ = 0;
    std::optional<win32test::TForegroundStandIn> refusing_;
};

TEST_F(ForegroundTest, ARefusedRequestIsFollowedByAClickOnTheCaption) {
    TWindow target(L"target", {340, 0, 640, 200}, Overlapped, 0, true);
    EXPECT_EQ(win32test::BringToForeground(target.Handle(), win32test::PatienceMs, Pump), L"");
    EXPECT_GT(asked_, 0);
    EXPECT_GE(target.captionPresses, 1);
    EXPECT_EQ(target.captionDoubleClicks, 0);
    EXPECT_EQ(target.clientPresses, 0);
    EXPECT_FALSE(::IsZoomed(target.Handle()));
}

// The documented route first (the hot key, which this process receives), then the nudge, then the
// caption: the first try takes them in that order, and every later one too (a try whose click would
// come within the double-click time of the last one makes none).
TEST_F(ForegroundTest, EachTryAsksOnTheHotKeyThenAfterTheNudgeThenClicksTheCaption) {
    TWindow target(L"target", {340, 0, 640, 200}, Overlapped, 0, false);
    const std::wstring failure =
        win32test::BringToForeground(target.Handle(), 6 * ::GetDoubleClickTime(), Pump);
    EXPECT_NE(failure, L"");
    std::string order;
    for (const std::string& event : events)
        order += event + "; ";
    ASSERT_GE(events.size(), 3u) << order;
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"hot key", "nudge", "caption"}))
        << order;
    const std::vector<std::pair<std::string, std::vector<std::string>>> after{
        {"hot key", {"nudge", "caption"}}, {"nudge", {"hot key"}}, {"caption", {"nudge"}}};
    for (std::size_t i = 1; i < events.size(); ++i) {
        for (const auto& [event, followed] : after) {
            if (events[i] == event) {
                EXPECT_TRUE(std::find(followed.begin(), followed.end(), events[i - 1]) !=
                            followed.end())
                    << event << " after " << events[i - 1] << ": " << order;
            }
        }
    }
    EXPECT_NE(failure.find(L"its hot key pressed "), std::wstring::npos) << failure;
    EXPECT_NE(failure.find(L"asked after a nudge "), std::wstring::npos) << failure;
}

// A click that activates nothing is not followed by another within the double-click time: on a
// caption, a double click maximises the window.
TEST_F(ForegroundTest, ClicksOnTheCaptionNeverMakeADoubleClick) {
    TWindow target(L"target", {340, 0, 640, 200}, Overlapped, 0, false);
    const DWORD boundMs = 6 * ::GetDoubleClickTime();
    const std::wstring failure = win32test::BringToForeground(target.Handle(), boundMs, Pump);
    EXPECT_NE(failure, L"");
    EXPECT_GE(target.captionPresses, 2) << "the fall-back gave up: " << failure;
    EXPECT_EQ(target.captionDoubleClicks, 0);
    EXPECT_FALSE(::IsZoomed(target.Handle()));
}

// A window in front of the caption (a topmost console, say) would take the click: none is made,
// and the failure names the window that kept the foreground, by its class, title and process.
TEST_F(ForegroundTest, ACoveredCaptionIsNotClickedAndTheFailureNamesTheHolder) {
    TWindow target(L"target", {340, 0, 640, 200}, Overlapped, 0, true);
    TWindow cover(L"cover", win32test::RectOf(target.Handle()), WS_POPUP,
                  WS_EX_TOPMOST | WS_EX_NOACTIVATE, false);
    const std::wstring failure = win32test::BringToForeground(target.Handle(), 2000, Pump);
    const std::wstring holder = std::wstring(ClassName) + L" \"holder\" of process " +
                                std::to_wstring(::GetCurrentProcessId());
    EXPECT_NE(failure.find(L"it stayed with " + holder), std::wstring::npos) << failure;
    EXPECT_NE(failure.find(L"its caption was under " + std::wstring(ClassName) + L" \"cover\""),
              std::wstring::npos)
        << failure;
    EXPECT_EQ(target.captionPresses, 0);
    EXPECT_EQ(cover.clientPresses, 0);
    EXPECT_EQ(::GetForegroundWindow(), holder_.Handle());
}

} // namespace
