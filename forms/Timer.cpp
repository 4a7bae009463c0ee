#include "Timer.h"

#include "Control.h"
#include "ErrorReport.h"
#include "Form.h"
#include "os/Os.h"
#include "rtl/Exceptions.h"

namespace forms {

namespace {

constexpr UINT_PTR TimerId = 1;

} // namespace

TTimer::TTimer() {
    window_ = ::CreateWindowExW(0, OwnWindowClass(L"TTimerWindow"), L"", 0, 0, 0, 0, 0,
                                HWND_MESSAGE, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

TTimer::~TTimer() {
    Stop();
    ::DestroyWindow(window_);
}

void TTimer::Stop() {
    if (running_)
        os::Current().KillTimer(window_, TimerId);
    running_ = false;
}

void TTimer::SetInterval(unsigned interval) {
    if (interval == interval_)
        return;
    interval_ = interval;
    Stop();
    if (interval == 0)
        return;
    if (!os::Current().SetTimer(window_, TimerId, interval))
        throw rtl::EOutOfResources("タイマーを取得できません");
    running_ = true;
}

bool TTimer::SetProperty(std::string_view name, const TValue& value, TForm& form) {
    if (name == "Interval") {
        SetInterval(static_cast<unsigned>(IntegerValue(value)));
    } else if (name == "OnTimer")
        OnTimer = form.FindMethod(IdentifierValue(value));
    else
        return TComponent::SetProperty(name, value, form);
    return true;
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* timer = reinterpret_cast<TTimer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_TIMER && wParam == TimerId && timer != nullptr && timer->running_) {
        try {
            if (timer->OnTimer)
                timer->OnTimer(timer);
        } catch (...) {
            ReportCurrentException();
        }
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace forms
