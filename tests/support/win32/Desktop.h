// What a failure on a desktop needs said about it: the screens and their resolution, the code
// page, the locale and the foreground, and the resolution and face a window really got.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32test {

// The screen's device context, released with its owner.
class TScreenDc {
public:
    TScreenDc() : dc_(::GetDC(nullptr)) {}
    TScreenDc(const TScreenDc&) = delete;
    TScreenDc& operator=(const TScreenDc&) = delete;
    ~TScreenDc() {
        if (dc_ != nullptr)
            ::ReleaseDC(nullptr, dc_);
    }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// The system's resolution as this process sees it: Windows tells a program that does not declare
// itself aware of resolutions 96, and scales its windows.
int SystemDpi();

// The resolution `window` is drawn for: its own (GetDpiForWindow, Windows 10 version 1607 on),
// else the system's as this process sees it.
int WindowDpi(HWND window);

// The face Windows really draws `font` in: the one the font asks for only when the system has it,
// else the one it stands in.
std::wstring FaceOf(HFONT font);

// For a geometry assertion's message: the resolution the window was laid out for, the system's,
// and the face its font really got (none when `font` is null), in UTF-8.
std::string GeometryNote(int layoutDpi, HFONT font);

// The desktop's facts, a line each, in UTF-8: the primary screen's size and the whole desktop's,
// the system's resolution, the ANSI and OEM code pages, the user's locale and interface language,
// and the window in the foreground.
std::vector<std::string> DesktopFacts();

} // namespace win32test
