// The program's entry: the application object, its title, the main form and the message loop.
#include "forms/Application.h"
#include "os/win32/Win32Os.h"
#include "ui/Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    os::TWin32Os system;
    os::TOsScope useSystem(system);
    forms::TApplication application;

    application.Initialize();
    application.SetTitle("Quorvandel");
    application.CreateForm(Unit1::Form1);
    application.Run();
    return 0;
}
