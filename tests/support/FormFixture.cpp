#include "support/FormFixture.h"

#include "rtl/StdOutput.h"

#include <vector>

void TFormFixture::SetUp() {
    scope_ = std::make_unique<os::TOsScope>(fakeOs);
    BeforeCreate();
    rtl::ReadFormatSettings();
    application_ = std::make_unique<forms::TApplication>();
    application_->OnSettingsChange = rtl::RefreshFormatSettings;
    application_->OnEndSession = rtl::CloseStandardOutput;
    application_->SetTitle("Quorvandel");
    application_->CreateForm(Unit1::Form1);
    ::ShowWindow(application_->Handle(), SW_SHOWNOACTIVATE);
    // The mouse starts away from the window, wherever the last test left it.
    ::SetCursorPos(0, 0);
    Form().Show(SW_SHOWNORMAL);
    ::SetForegroundWindow(Form().Handle());
    ASSERT_TRUE(PumpUntil([this] { return ::GetForegroundWindow() == Form().Handle(); }));
}

void TFormFixture::TearDown() {
    application_.reset();
    Unit1::Form1 = nullptr;
    scope_.reset();
}

void TFormFixture::UseTwentyFourHourClock() {
    fakeOs.Locale[os::TLocaleItem::TimeSeparator] = L":";
    fakeOs.Locale[os::TLocaleItem::TimeFormatFlag] = L"1";
    fakeOs.Locale[os::TLocaleItem::LeadingZero] = L"0";
}

void TFormFixture::Pump() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!application_->PreTranslate(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

bool TFormFixture::PumpUntil(const std::function<bool()>& done, DWORD boundMs) {
    const ULONGLONG deadline = ::GetTickCount64() + boundMs;
    for (;;) {
        Pump();
        if (done())
            return true;
        if (::GetTickCount64() > deadline)
            return false;
        ::Sleep(10);
    }
}

namespace {

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

void TFormFixture::PressKey(WORD key, bool shift) {
    std::vector<INPUT> inputs;
    if (shift)
        inputs.push_back(Key(VK_SHIFT, false));
    inputs.push_back(Key(key, false));
    inputs.push_back(Key(key, true));
    if (shift)
        inputs.push_back(Key(VK_SHIFT, true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump();
}

void TFormFixture::TypeText(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c == L'\b') {
            PressKey(VK_BACK);
            continue;
        }
        INPUT inputs[2]{};
        for (int i = 0; i < 2; ++i) {
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wScan = c;
            inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        ::SendInput(2, inputs, sizeof(INPUT));
        Pump();
    }
}

void TFormFixture::MoveMouseTo(HWND window) {
    RECT area;
    ::GetWindowRect(window, &area);
    MoveMouseTo((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

void TFormFixture::MoveMouseTo(int x, int y) {
    auto moveTo = [](int toX, int toY) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = ::MulDiv(toX, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = ::MulDiv(toY, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        ::SendInput(1, &input, sizeof input);
    };
    // The X server may still report the previous position once after a jump; a second small
    // move inside the window leaves any late report inside it too.
    moveTo(x, y);
    PumpUntil([] { return false; }, 100);
    moveTo(x + 1, y);
    Pump();
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
