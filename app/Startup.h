// The program's start-up once the system seam and the application object exist: the title, the
// main form and the message loop.
#pragma once

#include "forms/Application.h"
#include "forms/Loader.h"
#include "forms/Window.h"

namespace app {

// The exit code of a program whose windows could not be created.
inline constexpr int StartupFailed = 1;

// Names the application, creates its main form of class TFormClass into `mainForm` and runs the
// message loop until the application ends; answers the process's exit code. An error while the
// main form is created (a damaged form definition, a refused window of its own, of the application
// or of the hints) is shown in the error report, and the program ends with StartupFailed, as there
// is no window to run. An error in the form's creation handler is not one of these: the loader
// reports it and the form is created.
template <class TFormClass> int Start(forms::TApplication& application, TFormClass*& mainForm) {
    application.SetTitle("Quorvandel");
    bool created = false;
    forms::Guarded([&] {
        application.RequireWindows();
        forms::CreateForm(application, mainForm);
        created = true;
    });
    if (!created)
        return StartupFailed;
    application.Run();
    return 0;
}

} // namespace app
