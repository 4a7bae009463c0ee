#include "Application.h"

#include "ErrorReport.h"
#include "Text.h"
#include "rtl/Exceptions.h"

#include <commctrl.h>

namespace forms {

namespace {
TApplication* instance = nullptr;
}

TApplication& Application() {
    return *instance;
}

TApplication::TApplication() {
    instance = this;
    // The system's controls are those of common controls 6, which the manifest asks for: loaded,
    // with their classes, before any control is made.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
    SetExceptionReporter(&ReportException, this);
    const wchar_t* className = RegisterWindowClass(
        {L"TApplication", 0, nullptr, ::LoadIconW(::GetModuleHandleW(nullptr), L"MAINICON")});
    // A window of no size at the centre of the screen: never seen, but it carries the taskbar
    // button, and it owns the main form and the error reports.
    CreateWindowHandle(
        {.ClassName = className,
         .Style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
         .Left = ::GetSystemMetrics(SM_CXSCREEN) / 2,
         .Top = ::GetSystemMetrics(SM_CYSCREEN) / 2});
}

// The main form goes first, while the application window still exists as its owner.
TApplication::~TApplication() {
    mainForm_.reset();
    SetExceptionReporter(nullptr, nullptr);
    instance = nullptr;
}

void TApplication::ReportException(void* application) {
    auto& self = *static_cast<TApplication*>(application);
    self.hints_.Cancel();
    ReportCurrentException(self.Handle(), self.title_);
}

void TApplication::RequireWindows() const {
    if (Handle() == nullptr || hints_.Handle() == nullptr)
        throw rtl::EOutOfResources("ウィンドウを作成できません");
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    ::SetWindowTextW(Handle(), Wide(title).c_str());
}

TForm& TApplication::AdoptMainForm(std::unique_ptr<TForm> form) {
    form->SetOwnerWindow(Handle());
    form->OnClose = {this, &TApplication::MainFormClosed};
    form->OnMinimize = {this, &TApplication::MainFormMinimized};
    mainForm_ = std::move(form);
    return *mainForm_;
}

void TApplication::ShowMainForm() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    const int requested =
        (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if (requested == SW_SHOWMINNOACTIVE) {
        // Shown first, so that restoring the application brings it back with it.
        mainForm_->Show(SW_SHOWNOACTIVATE);
        ::ShowOwnedPopups(Handle(), FALSE);
        ::ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
    } else {
        mainForm_->Show(requested == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    }
}

void TApplication::Run() {
    if (mainForm_)
        ShowMainForm();
    while (ProcessMessages())
        ::WaitMessage();
}

bool TApplication::ProcessMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        Guarded([this, &message] {
            if (!PreTranslate(message)) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
        });
    }
    return true;
}

void TApplication::Terminate() {
    ::PostQuitMessage(0);
}

void TApplication::Minimize() {
    // The main form goes with the application window, down to its taskbar button.
    ::ShowOwnedPopups(Handle(), FALSE);
    ::ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
    ::ShowWindow(Handle(), SW_RESTORE);
    ::ShowOwnedPopups(Handle(), TRUE);
    if (mainForm_)
        ::SetActiveWindow(mainForm_->Handle());
}

bool TApplication::PreTranslate(MSG& message) {
    hints_.Observe(message);
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        (::GetKeyState(VK_CONTROL) & 0x8000) == 0 && (::GetKeyState(VK_MENU) & 0x8000) == 0) {
        TControl* control = TControl::FromHandle(message.hwnd);
        if (TForm* form = control != nullptr ? control->OwnerForm() : nullptr) {
            // The keyboard is in use: the focus marks that Windows hides until then show from now
            // on, as the dialog manager shows them on Tab.
            ::SendMessageW(form->Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS),
                           0);
            form->SelectNext((::GetKeyState(VK_SHIFT) & 0x8000) == 0);
            return true;
        }
    }
    return false;
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Close on the taskbar button closes the main form, which ends the program.
        if (mainForm_)
            ::SendMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
        else
            Terminate();
        return 0;
    case WM_ACTIVATE:
        // Activation through the taskbar button goes on to the main form.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && mainForm_ &&
            ::IsWindowVisible(mainForm_->Handle()) && ::IsWindowEnabled(mainForm_->Handle())) {
            ::SetActiveWindow(mainForm_->Handle());
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && ::IsIconic(Handle())) {
            Restore();
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        // The program lets the session end whenever it is asked.
        return TRUE;
    case WM_ENDSESSION:
        // The session ends as closing the main form ends the program. The main form's window is
        // told too and leaves it to this one.
        if (wParam) {
            if (OnEndSession)
                OnEndSession(this);
            Terminate();
        }
        return 0;
    case WM_SETTINGCHANGE:
        if (OnSettingsChange)
            OnSettingsChange(this);
        break;
    default:
        if (message == taskbarCreated_ && OnSettingsChange)
            OnSettingsChange(this);
        break;
    }
    return Default(message, wParam, lParam);
}

} // namespace forms
