#include "MainWindow.h"

#include <algorithm>
#include <vector>

namespace e2e {

TMainWindow::TMainWindow(HWND form)
    : form(form), hour(nullptr), minute(nullptr),
      arm(win32test::FindChild(form, L"Button", L"時刻セット")),
      cancel(win32test::FindChild(form, L"Button", L"セット解除")) {
    // The hour picker stands left of the minute picker.
    std::vector<HWND> pickers = win32test::Descendants(form, L"ComboBox");
    std::sort(pickers.begin(), pickers.end(),
              [](HWND a, HWND b) { return win32test::RectOf(a).left < win32test::RectOf(b).left; });
    if (pickers.size() == 2) {
        hour = pickers[0];
        minute = pickers[1];
    }
}

bool TMainWindow::Complete() const {
    return form && hour && minute && arm && cancel;
}

HWND WaitForMainForm(DWORD processId) {
    HWND form = nullptr;
    const bool ready = win32test::WaitUntil([&] {
        form = win32test::FindTopLevel(processId, L"TForm1");
        return form != nullptr && IsWindowVisible(form) && TMainWindow(form).Complete();
    });
    return ready ? form : nullptr;
}

bool TypeInto(HWND picker, const std::wstring& text) {
    const HWND edit = FindWindowExW(picker, nullptr, L"Edit", nullptr);
    const HWND form = GetAncestor(picker, GA_ROOT);
    // Keys go where the focus is: they wait until the form holds the foreground and the click has
    // put the focus into the edit field, so that a click Wine lost cannot send them to the other
    // picker, nor a window in front take them.
    const DWORD focusMs = 1000;
    const auto ready = [&] {
        return win32test::HasForeground(form) && win32test::FocusOf(edit) == edit;
    };
    if (edit == nullptr)
        return false;
    return RetryUntil(
        [&] {
            if (!win32test::BringToForeground(form).empty())
                return;
            win32test::Click(edit);
            if (!win32test::WaitUntil(ready, focusMs))
                return;
            win32test::PressChord({VK_HOME});
            win32test::PressChord({VK_SHIFT, VK_END});
            if (text.empty()) {
                win32test::PressChord({VK_DELETE});
            } else {
                win32test::TypeText(text);
            }
        },
        [&] { return win32test::WindowText(picker) == text; });
}

std::wstring LookOf(const TMainWindow& window) {
    const bool hour = IsWindowEnabled(window.hour);
    const bool minute = IsWindowEnabled(window.minute);
    const bool arm = IsWindowEnabled(window.arm);
    const bool cancel = IsWindowEnabled(window.cancel);
    if (hour && minute && arm && !cancel) {
        return L"Idle";
    }
    if (!hour && !minute && !arm && cancel) {
        return L"Armed";
    }
    return L"hour " + std::to_wstring(hour) + L", minute " + std::to_wstring(minute) + L", arm " +
           std::to_wstring(arm) + L", cancel " + std::to_wstring(cancel);
}

bool ClickForLook(const TMainWindow& window, HWND button, const std::wstring& look) {
    return RetryUntil([&] { win32test::Click(button); }, [&] { return LookOf(window) == look; });
}

std::wstring TwoDigits(int value) {
    return {static_cast<wchar_t>(L'0' + value / 10), static_cast<wchar_t>(L'0' + value % 10)};
}

std::wstring HourNotNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return TwoDigits((now.wHour + 12) % 24);
}

std::wstring MinuteNotNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return TwoDigits((now.wMinute + 30) % 60);
}

std::wstring NotSafeToArm(const TMainWindow& window, const std::wstring& hour,
                          const std::wstring& minute) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return NotSafeToArmAt(win32test::WindowText(window.hour), win32test::WindowText(window.minute),
                          hour, minute, now);
}

std::wstring NotSafeToArmAt(const std::wstring& shownHour, const std::wstring& shownMinute,
                            const std::wstring& hour, const std::wstring& minute,
                            const SYSTEMTIME& now) {
    const std::wstring shown = shownHour + L":" + shownMinute;
    if (shown != hour + L":" + minute)
        return L"the pickers show " + shown + L", not the " + hour + L":" + minute + L" typed";
    const auto number = [](const std::wstring& field) {
        return field.empty() ? 0 : std::stoi(field);
    };
    if (std::any_of(shown.begin(), shown.end(),
                    [](wchar_t c) { return c != L':' && (c < L'0' || c > L'9'); }))
        return L"the pickers show " + shown + L", which is not a time in digits";
    constexpr int Day = 24 * 60 * 60;
    const int nowSeconds = (now.wHour * 60 + now.wMinute) * 60 + now.wSecond;
    const int begins = (number(hour) * 60 + number(minute)) * 60 % Day;
    // Refused from two minutes before the minute begins until two minutes after it has ended, the
    // minute itself included: the clock inside it is as near as it gets.
    const int sinceItBegan = ((nowSeconds - begins) % Day + Day) % Day;
    constexpr int Margin = 2 * 60;
    if (sinceItBegan < 60 + Margin || sinceItBegan > Day - Margin)
        return L"the pickers show " + shown + L", a minute too near the clock's " +
               TwoDigits(now.wHour) + L":" + TwoDigits(now.wMinute) + L":" + TwoDigits(now.wSecond);
    return {};
}

} // namespace e2e
