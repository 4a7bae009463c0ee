// The program's entry: the system seam, then the program built (its first step restricts the
// library search) and its message loop run; standard output is closed at the normal end.
#include "app/Startup.h"
#include "os/win32/Win32Os.h"
#include "rtl/StdOutput.h"
#include "ui/Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    os::TWin32Os system;
    os::TOsScope useSystem(system);
    app::TProgram program(Unit1::Form1);

    const int exitCode = program.Run();

    rtl::CloseStandardOutput();
    return exitCode;
}
