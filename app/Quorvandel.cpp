// The program's entry: the application object, its title, the main form and the message loop.
#include "forms/Application.h"
#include "os/win32/Win32Os.h"
#include "rtl/FormatSettings.h"
#include "rtl/StdOutput.h"
#include "ui/Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    os::TWin32Os system;
    os::TOsScope useSystem(system);
    rtl::ReadFormatSettings();
    forms::TApplication application;
    application.OnSettingsChange = rtl::RefreshFormatSettings;
    application.OnEndSession = rtl::CloseStandardOutput;

    application.SetTitle("Quorvandel");
    application.CreateForm(Unit1::Form1);
    application.Run();

    rtl::CloseStandardOutput();
    return 0;
}
