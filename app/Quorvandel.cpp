// The program's entry: the library search restricted to the system folder, the system seam, the
// regional settings, the application object, then the start-up and the message loop; standard
// output is closed at the normal end.
#include "app/DllSearch.h"
#include "app/ProgramEvents.h"
#include "app/Startup.h"
#include "forms/Application.h"
#include "os/win32/Win32Os.h"
#include "rtl/FormatSettings.h"
#include "rtl/StdOutput.h"
#include "ui/Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    app::RestrictDllSearch();
    os::TWin32Os system;
    os::TOsScope useSystem(system);
    rtl::ReadFormatSettings();
    forms::TApplication application;
    const app::TProgramEvents events(application);

    const int exitCode = app::Start(application, Unit1::Form1);

    rtl::CloseStandardOutput();
    return exitCode;
}
