// Every handle the form library holds, each owned for the life of its holder: windows, GDI fonts,
// device contexts and the font selected into one.
#pragma once

#include <windows.h>

#include <utility>

namespace forms {

// Owns one handle that `Destroy` releases; movable, not copyable.
template <class THandle, auto Destroy> class TOwnedHandle {
public:
    TOwnedHandle() = default;
    explicit TOwnedHandle(THandle handle) : handle_(handle) {}
    ~TOwnedHandle() { Reset(); }
    TOwnedHandle(TOwnedHandle&& other) noexcept : handle_(other.Release()) {}
    TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    THandle Get() const { return handle_; }
    // Destroys the handle held and holds `handle` instead.
    void Reset(THandle handle = nullptr) {
        if (handle_ != nullptr)
            Destroy(handle_);
        handle_ = handle;
    }
    // Gives the handle up without destroying it: something else has destroyed it or will.
    THandle Release() { return std::exchange(handle_, nullptr); }

private:
    THandle handle_ = nullptr;
};

using TWindowHandle = TOwnedHandle<HWND, &::DestroyWindow>;
using TGdiFont = TOwnedHandle<HFONT, &::DeleteObject>;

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
