#include "support/win32/Desktop.h"

#include "os/win32/SystemFunction.h"
#include "support/win32/Windows.h"

#include <cstdio>

namespace win32test {

int SystemDpi() {
    const TScreenDc screen;
    return ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

int WindowDpi(HWND window) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    const auto getDpiForWindow =
        os::FindSystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0)
            return static_cast<int>(dpi);
    }
    return SystemDpi();
}

std::wstring FaceOf(HFONT font) {
    const TScreenDc screen;
    const HGDIOBJ previous = ::SelectObject(screen.Get(), font);
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(screen.Get(), LF_FACESIZE, face);
    ::SelectObject(screen.Get(), previous);
    return face;
}

std::string GeometryNote(int layoutDpi, HFONT font) {
    std::string note = "laid out for " + std::to_string(layoutDpi) + " DPI, the system at " +
                       std::to_string(SystemDpi()) + " DPI";
    if (font != nullptr)
        note += ", the font drawn in " + Utf8(FaceOf(font));
    return note;
}

std::vector<std::string> DesktopFacts() {
    char screens[160];
    std::snprintf(screens, sizeof screens,
                  "screen %d x %d, the desktop %d x %d at %d,%d over %d monitor(s)",
                  ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                  ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN),
                  ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                  ::GetSystemMetrics(SM_CMONITORS));
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
    ::GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
    char language[8];
    std::snprintf(language, sizeof language, "%04X", ::GetUserDefaultUILanguage());
    return {
        screens,
        "system resolution " + std::to_string(SystemDpi()) + " DPI",
        "code pages: ANSI " + std::to_string(::GetACP()) + ", OEM " + std::to_string(::GetOEMCP()),
        "user locale " + Utf8(locale) + ", interface language " + language,
        "foreground: " + Utf8(Describe(::GetForegroundWindow())),
    };
}

} // namespace win32test
