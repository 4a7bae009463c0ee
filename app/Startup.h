// The program as it starts, once the system seam is installed: WinMain builds it and runs it; the
// window tests build it the same way and drive it by hand.
#pragma once

#include "app/ProgramEvents.h"
#include "forms/Application.h"
#include "forms/Loader.h"
#include "forms/Window.h"
#include "os/Os.h"
#include "rtl/FormatSettings.h"

namespace app {

// The exit code of a program whose windows could not be created.
inline constexpr int StartupFailed = 1;

// Built in this order: the library search restricted, the regional settings read, the application
// object with the program's events and its title, the application's own windows checked, and the
// main form created.
class TProgram {
public:
    // Creates the main form, of class TFormClass, into `mainForm`. An error while it is created (a
    // damaged form definition, a refused window of its own, of the application or of the hints) is
    // shown in the error report and leaves the program without a main form. An error in the
    // form's creation handler is not one of these: the loader reports it and the form is created.
    template <class TFormClass> explicit TProgram(TFormClass*& mainForm) : events_(application_) {
        application_.SetTitle("Quorvandel");
        forms::Guarded([&] {
            application_.RequireWindows();
            forms::CreateForm(application_, mainForm);
            created_ = true;
        });
    }

    bool Created() const { return created_; }
    forms::TApplication& Application() { return application_; }

    // Runs the message loop until the application ends; answers the process's exit code, which
    // says a failure when there is no main form to run.
    int Run() {
        if (!created_)
            return StartupFailed;
        application_.Run();
        return 0;
    }

private:
    // First of all, before anything of the program can load a library (the seam's members only
    // find those the exe imports, and load shcore when first asked about a monitor).
    struct TDllSearchRestricted {
        TDllSearchRestricted() { os::Current().RestrictDllSearch(); }
    };
    // The settings are read before anything else is made.
    struct TFormatSettingsRead {
        TFormatSettingsRead() { rtl::ReadFormatSettings(); }
    };

    TDllSearchRestricted dllSearch_;
    TFormatSettingsRead settings_;
    forms::TApplication application_;
    TProgramEvents events_;
    bool created_ = false;
};

} // namespace app
