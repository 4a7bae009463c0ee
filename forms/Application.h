// The application object: its hidden top-level window carries the taskbar button and the title,
// owns the main form and the error reports, and runs the message loop.
#pragma once

#include "Form.h"
#include "Hints.h"
#include "Window.h"

#include <windows.h>

#include <memory>
#include <string>

namespace forms {

class TApplication : public TWindow {
public:
    TApplication();
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a form from its stored definition and runs its creation handler. The first form
    // created becomes the main form.
    template <class TFormClass> void CreateForm(TFormClass*& reference) {
        auto form = std::make_unique<TFormClass>();
        reference = form.get();
        Load(std::move(form));
    }

    // Throws EOutOfResources when the system refused the application's window or the hint
    // window: without the first the form has no owner, without the second no hint can show.
    void RequireWindows() const;

    // Shows the main form as the start request asks and runs the message loop until Terminate.
    void Run();
    void Terminate();
    void Minimize();
    void Restore();

    // Runs when the system announces changed settings or the taskbar is re-created.
    void (*OnSettingsChange)() = nullptr;
    // The program's end work, run when the session ends (a log-off or a system shutdown): the
    // system may end the process as soon as that message is handled, so it is done there, before
    // the message loop is told to end.
    void (*OnEndSession)() = nullptr;

    // The hint display (on by default).
    bool ShowHint = true;
    THints& Hints() { return hints_; }

    // Passes one message through the program's keyboard and hint handling; true when it was
    // consumed and must not be dispatched.
    bool PreTranslate(MSG& message);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Load(std::unique_ptr<TForm> form);
    void ShowMainForm();

    std::string title_;
    std::unique_ptr<TForm> mainForm_;
    THints hints_;
    UINT taskbarCreated_ = 0;
};

// The one application object; exists between its construction and destruction.
TApplication& Application();

} // namespace forms
