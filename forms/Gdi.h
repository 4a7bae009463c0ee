// Device contexts and the font selected into one, each held for the life of a scope.
#pragma once

#include <windows.h>

namespace forms {

// A window's device context, or the screen's for no window.
class TWindowDC {
public:
    explicit TWindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~TWindowDC() { ::ReleaseDC(window_, dc_); }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Painting a window, between BeginPaint and EndPaint.
class TPaintDC {
public:
    explicit TPaintDC(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ~TPaintDC() { ::EndPaint(window_, &paint_); }
    TPaintDC(const TPaintDC&) = delete;
    TPaintDC& operator=(const TPaintDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A font selected into a device context; the previous one comes back after.
class TFontSelected {
public:
    TFontSelected(HDC dc, HFONT font) : dc_(dc), previous_(::SelectObject(dc, font)) {}
    ~TFontSelected() { ::SelectObject(dc_, previous_); }
    TFontSelected(const TFontSelected&) = delete;
    TFontSelected& operator=(const TFontSelected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace forms
