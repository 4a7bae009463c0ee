#include "support/win32/Screenshot.h"

#include "support/win32/Desktop.h"
#include "support/win32/DpiAwareness.h"
#include "support/win32/Process.h"
#include "support/win32/Windows.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace win32test {

namespace {

struct TDcDeleter {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
};
using TMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, TDcDeleter>;

struct TObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using TBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, TObjectDeleter>;

} // namespace

BITMAPINFOHEADER PictureHeader(LONG width, LONG height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

bool SavePicture(const TPicture& picture, const std::wstring& path) {
    const BITMAPINFOHEADER header = PictureHeader(picture.Width, picture.Height);
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header;
    const auto bytes = static_cast<DWORD>(picture.Pixels.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfSize = offset + bytes;
    file.bfOffBits = offset;
    const HANDLE created = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE)
        return false;
    const THandle out(created);
    const auto write = [&out](const void* data, DWORD size) {
        DWORD written = 0;
        return ::WriteFile(out.get(), data, size, &written, nullptr) && written == size;
    };
    return write(&file, sizeof file) && write(&header, sizeof header) &&
           write(picture.Pixels.data(), bytes);
}

TPicture ReadPicture(HDC source, int left, int top, int width, int height) {
    if (source == nullptr || width <= 0 || height <= 0)
        return {};
    BITMAPINFO info{};
    info.bmiHeader = PictureHeader(width, height);
    void* bits = nullptr;
    const TBitmap bitmap(::CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const TMemoryDc copy(::CreateCompatibleDC(source));
    if (!bitmap || !copy)
        return {};
    const HGDIOBJ previous = ::SelectObject(copy.get(), bitmap.get());
    // CAPTUREBLT: layered windows (tooltips, a console's transparency) are in the picture too.
    const bool copied =
        ::BitBlt(copy.get(), 0, 0, width, height, source, left, top, SRCCOPY | CAPTUREBLT) != FALSE;
    ::SelectObject(copy.get(), previous);
    ::GdiFlush();
    if (!copied)
        return {};
    TPicture picture{width, height, {}};
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.Pixels.assign(first, first + static_cast<std::size_t>(width) * height);
    // The fourth byte is no colour: left as GDI wrote it, a viewer may take it for transparency.
    for (std::uint32_t& pixel : picture.Pixels)
        pixel &= 0x00FFFFFF;
    return picture;
}

TPicture Desktop() {
    // BitBlt copies physical pixels: the virtual screen's metrics must be physical too, which they
    // are only to a thread aware of every monitor's DPI. To one that is not, Windows gives them
    // scaled to its DPI, and the picture would be the top-left part of the desktop.
    const TPhysicalPixels physical;
    const TScreenDc screen;
    return ReadPicture(
        screen.Get(), ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
        ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

std::string SaveScreenshot(const std::wstring& path) {
    const TPicture desktop = Desktop();
    if (desktop.Pixels.empty())
        return "the desktop could not be read, error " + std::to_string(::GetLastError());
    if (!SavePicture(desktop, path))
        return "the file could not be written, error " + std::to_string(::GetLastError());
    return "";
}

std::wstring ScreenshotName(const std::string& what) {
    std::wstring name = FromUtf8(what);
    for (wchar_t& c : name)
        if (c < L' ' || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos)
            c = L'_';
    return L"screenshot-" + name + L".bmp";
}

} // namespace win32test
