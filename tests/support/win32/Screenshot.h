// Pictures as bitmap files: pixels a test read, or the whole desktop when a test failed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win32test {

// 32-bit pixels (0x00RRGGBB), bottom row first, as a bitmap file keeps them.
struct TPicture {
    LONG Width = 0;
    LONG Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const TPicture&) const = default;
};

// A header for such pixels, `width` by `height`.
BITMAPINFOHEADER PictureHeader(LONG width, LONG height);

// Writes the picture as a bitmap file at `path`; returns whether it was written whole.
bool SavePicture(const TPicture& picture, const std::wstring& path);

// What `source` shows in the rectangle at `left`,`top` of `width` by `height`; a picture of no
// pixels when it cannot be read.
TPicture ReadPicture(HDC source, int left, int top, int width, int height);

// The desktop as it shows now, every monitor of it (the virtual screen), read through GDI in
// physical pixels whatever this process's DPI awareness; a picture of no pixels when it cannot be
// read.
TPicture Desktop();

// Saves the desktop as a bitmap file at `path`; empty when saved, else what failed.
std::string SaveScreenshot(const std::wstring& path);

// The file name of the screenshot of a failure of `what` (UTF-8): screenshot-WHAT.bmp, with each
// character that a file name cannot hold as "_".
std::wstring ScreenshotName(const std::string& what);

} // namespace win32test
