#include "support/win32/Foreground.h"

#include "support/win32/HotKey.h"
#include "support/win32/Input.h"
#include "support/win32/Windows.h"

#include <optional>

namespace win32test {

namespace {

// The stand-in in force, or nullptr: the system's own SetForegroundWindow.
const TForegroundStandIn::TAsk* standInInForce = nullptr;

// How long a try waits for its effect before the next one: shorter than the double-click time
// (500 ms unless the user set another), which the clicks on the caption must keep apart.
constexpr DWORD TryMs = 250;

bool Ask(HWND window, TForegroundRoute route) {
    return standInInForce ? (*standInInForce)(window, route)
                          : ::SetForegroundWindow(window) != FALSE;
}

// A point of WINDOW's caption bar, where a click activates the window and does nothing else;
// none when it has no caption.
std::optional<POINT> CaptionPoint(HWND window) {
    const RECT rect = RectOf(window);
    const int x = (rect.left + rect.right) / 2;
    constexpr UINT AnswerMs = 1000;
    for (int y = rect.top; y < rect.bottom; ++y) {
        DWORD_PTR hit = HTNOWHERE;
        if (!::SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG,
                                   AnswerMs, &hit) ||
            hit == HTCLIENT)
            break;
        if (hit == HTCAPTION)
            return POINT{x, y};
    }
    return std::nullopt;
}

} // namespace

bool HasForeground(HWND window) {
    if (::GetForegroundWindow() != window)
        return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) &&
           info.hwndActive == window;
}

std::wstring BringToForeground(HWND window, DWORD boundMs, const std::function<void()>& pump) {
    const auto there = [&] {
        if (pump)
            pump();
        return HasForeground(window);
    };
    const ULONGLONG deadline = ::GetTickCount64() + boundMs;
    const THotKey hotKey;
    int pressed = 0;
    int arrived = 0;
    int nudged = 0;
    int clicks = 0;
    std::wstring caption = L"its caption was never looked for";
    std::optional<ULONGLONG> lastClick;
    while (!there()) {
        if (!::IsWindow(window))
            return L"the window is gone";
        if (::GetTickCount64() > deadline) {
            const std::wstring onHotKey = hotKey.Registered()
                                              ? L"its hot key pressed " + std::to_wstring(pressed) +
                                                    L" times, asked on its arrival " +
                                                    std::to_wstring(arrived) + L" times"
                                              : hotKey.Problem();
            return Describe(window) + L" did not get the foreground (" + onHotKey +
                   L", asked after a nudge " + std::to_wstring(nudged) +
                   L" times, its caption clicked " + std::to_wstring(clicks) + L" times, " +
                   caption + L"): it stayed with " + Describe(::GetForegroundWindow());
        }
        // The documented route: this process receives the input event, a hot key of its own, and
        // asks while handling it.
        if (hotKey.Press()) {
            ++pressed;
            if (hotKey.Arrived(TryMs)) {
                ++arrived;
                Ask(window, TForegroundRoute::HotKey);
                if (WaitUntil(there, TryMs))
                    break;
            }
        }
        // Refused: the pointer's nudge, input that Windows counts as this process's too.
        Nudge();
        Ask(window, TForegroundRoute::Nudge);
        ++nudged;
        if (WaitUntil(there, TryMs))
            break;
        // Refused: a person's click on the caption makes the system activate the window itself.
        // Only where the window is on top (a topmost console may cover it), and never within the
        // double-click time of the last click (a double click on the caption maximises the window).
        const std::optional<POINT> point = CaptionPoint(window);
        if (!point) {
            caption = L"it has no caption";
            continue;
        }
        const HWND under = ::WindowFromPoint(*point);
        if (under != window) {
            caption = L"its caption was under " + Describe(under);
            continue;
        }
        caption = L"its caption in sight";
        if (lastClick && ::GetTickCount64() - *lastClick <= ::GetDoubleClickTime())
            continue;
        ClickAt(*point);
        lastClick = ::GetTickCount64();
        ++clicks;
    }
    return {};
}

TForegroundStandIn::TForegroundStandIn(TAsk standIn)
    : standIn_(std::move(standIn)), previous_(standInInForce) {
    standInInForce = &standIn_;
}

TForegroundStandIn::~TForegroundStandIn() {
    standInInForce = previous_;
}

} // namespace win32test
