// The application object: its hidden top-level window carries the taskbar button and the title,
// owns the main form and the error reports, and runs the message loop.
#pragma once

#include "Component.h"
#include "Form.h"
#include "Hints.h"
#include "Window.h"

#include <windows.h>

#include <memory>
#include <string>

namespace forms {

class TApplication : public TWindow {
public:
    // Also makes the application's error report the one the window core hands exceptions to.
    TApplication();
    ~TApplication() override;

    void SetTitle(const std::string& title);

    // Takes ownership of the main form before its window is created.
    TForm& AdoptMainForm(std::unique_ptr<TForm> form);

    // Throws EOutOfResources when the system refused the application's window or the hint
    // window: without the first the form has no owner, without the second no hint can show.
    void RequireWindows() const;

    // Shows the main form as the start request asks and runs the message loop until Terminate.
    void Run();
    // The body of the message loop for the messages that are waiting: each goes through the
    // program's keyboard and hint handling and is dispatched, inside the error barrier. False
    // once the loop is told to end.
    bool ProcessMessages();
    void Terminate();
    void Minimize();
    void Restore();

    // Raised when the system announces changed settings or the taskbar is re-created.
    TNotifyEvent OnSettingsChange;
    // The program's end work, raised when the session ends (a log-off or a system shutdown): the
    // system may end the process as soon as that message is handled, so it is done there, before
    // the message loop is told to end.
    TNotifyEvent OnEndSession;

    THints& Hints() { return hints_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowMainForm();
    // Passes one message through the program's keyboard and hint handling; true when it was
    // consumed and must not be dispatched.
    bool PreTranslate(MSG& message);
    void MainFormClosed(TObject*) { Terminate(); }
    void MainFormMinimized(TObject*) { Minimize(); }
    static void ReportException(void* application);

    std::string title_;
    std::unique_ptr<TForm> mainForm_;
    THints hints_;
    UINT taskbarCreated_ = 0;
};

// The one application object; exists between its construction and destruction.
TApplication& Application();

} // namespace forms
