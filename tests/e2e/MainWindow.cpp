#include "MainWindow.h"

#include <algorithm>
#include <vector>

namespace e2e {

namespace {

BOOL CALLBACK collectPicker(HWND window, LPARAM parameter) {
    if (classOf(window) == L"ComboBox") {
        reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    }
    return TRUE;
}

} // namespace

TMainWindow::TMainWindow(HWND form)
    : form(form), hour(nullptr), minute(nullptr), arm(findChild(form, L"Button", L"時刻セット")),
      cancel(findChild(form, L"Button", L"セット解除")) {
    // The hour picker stands left of the minute picker.
    std::vector<HWND> pickers;
    EnumChildWindows(form, collectPicker, reinterpret_cast<LPARAM>(&pickers));
    std::sort(pickers.begin(), pickers.end(),
              [](HWND a, HWND b) { return rectOf(a).left < rectOf(b).left; });
    if (pickers.size() == 2) {
        hour = pickers[0];
        minute = pickers[1];
    }
}

bool TMainWindow::complete() const {
    return form && hour && minute && arm && cancel;
}

bool typeInto(HWND picker, const std::wstring& text) {
    const HWND edit = FindWindowExW(picker, nullptr, L"Edit", nullptr);
    const HWND form = GetAncestor(picker, GA_ROOT);
    return edit && retryUntil(
                       [&] {
                           bringToForeground(form);
                           click(edit);
                           pressChord({VK_HOME});
                           pressChord({VK_SHIFT, VK_END});
                           if (text.empty()) {
                               pressChord({VK_DELETE});
                           } else {
                               typeText(text);
                           }
                       },
                       [&] { return textOf(picker) == text; });
}

} // namespace e2e
