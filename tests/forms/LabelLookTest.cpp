// The labels 時 and 分 look as they always have: their pixels, read back from their windows, are
// those of reference pictures kept in labels/ (embedded through LabelLook.rc), for the window
// loaded at 96 and at 144 pixels per inch and for one moved to a monitor of 144. The references
// are Wine's rendering of the program's Japanese face, so the comparison runs under Wine only. A
// mismatch leaves what was read in the working directory as a bitmap, to look at and, when the
// change is meant, to take as the new reference.
#include "forms/Handles.h"
#include "forms/Loader.h"
#include "forms/Text.h"
#include "support/FormFixture.h"
#include "support/win32/Wine.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using TBitmap = forms::TOwnedHandle<HBITMAP, &::DeleteObject>;
using TMemoryDC = forms::TOwnedHandle<HDC, &::DeleteDC>;

// 32-bit pixels (0x00RRGGBB), bottom row first, as a bitmap file keeps them.
struct TPicture {
    LONG Width = 0;
    LONG Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const TPicture&) const = default;
};

BITMAPINFOHEADER HeaderFor(LONG width, LONG height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

// What the window shows in its client area.
TPicture Read(HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    TPicture picture{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader = HeaderFor(picture.Width, picture.Height);
    const forms::TWindowDC source(window);
    void* bits = nullptr;
    const TBitmap bitmap(
        ::CreateDIBSection(source.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const TMemoryDC copy(::CreateCompatibleDC(source.Get()));
    if (bitmap.Get() == nullptr || copy.Get() == nullptr)
        return picture;
    const HGDIOBJ previous = ::SelectObject(copy.Get(), bitmap.Get());
    ::BitBlt(copy.Get(), 0, 0, picture.Width, picture.Height, source.Get(), 0, 0, SRCCOPY);
    ::SelectObject(copy.Get(), previous);
    ::GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    for (LONG i = 0; i < picture.Width * picture.Height; ++i)
        picture.Pixels.push_back(first[i] & 0x00FFFFFF);
    return picture;
}

// A reference picture: a 32-bit bitmap resource of this program.
TPicture Reference(const std::wstring& name) {
    const HRSRC found = ::FindResourceW(nullptr, name.c_str(), RT_BITMAP);
    if (found == nullptr)
        return {};
    const auto* header =
        static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(nullptr, found)));
    if (header->biBitCount != 32 || header->biCompression != BI_RGB || header->biHeight <= 0)
        return {};
    const auto* first = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const BYTE*>(header) + header->biSize);
    TPicture picture{header->biWidth, header->biHeight, {}};
    for (LONG i = 0; i < picture.Width * picture.Height; ++i)
        picture.Pixels.push_back(first[i] & 0x00FFFFFF);
    return picture;
}

void Save(const TPicture& picture, const std::string& path) {
    const BITMAPINFOHEADER header = HeaderFor(picture.Width, picture.Height);
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header;
    const auto bytes = static_cast<DWORD>(picture.Pixels.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfSize = offset + bytes;
    file.bfOffBits = offset;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(picture.Pixels.data()), bytes);
}

void Repaint(forms::TForm& form) {
    ::RedrawWindow(form.Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

using TLabelLookTest = TFormFixture;

TEST_F(TLabelLookTest, TheLabelsShowThePixelsOfTheirReferences) {
    if (!win32test::UnderWine())
        GTEST_SKIP() << "the references are Wine's rendering of the font";
    // Shown apart from the main window, in the screen's top left corner, on a monitor of 144 (the
    // form is laid out for its window's resolution when it is first shown).
    Unit1::TForm1 loadedAt144;
    forms::LoadForm(loadedAt144, forms::StoredDefinition(loadedAt144), 144);
    fakeOs.WindowDpi = 144;
    loadedAt144.SetCentred(false);
    loadedAt144.Show(SW_SHOWNOACTIVATE);
    ::SetWindowPos(loadedAt144.Handle(), nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    struct TCase {
        const char* how;
        Unit1::TForm1* form;
        int dpi;
        bool moved; // sent to a monitor of `dpi` first
    };
    const TCase cases[] = {
        {"loaded at 96", &Form(), 96, false},
        {"loaded at 144", &loadedAt144, 144, false},
        {"moved to 144", &Form(), 144, true},
    };
    for (const TCase& c : cases) {
        if (c.moved) {
            RECT place;
            ::GetWindowRect(c.form->Handle(), &place);
            place.right = place.left + ::MulDiv(place.right - place.left, c.dpi, 96);
            place.bottom = place.top + ::MulDiv(place.bottom - place.top, c.dpi, 96);
            ::SendMessageW(c.form->Handle(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                           reinterpret_cast<LPARAM>(&place));
        }
        Repaint(*c.form);
        Pump();
        for (forms::TLabel* label : {c.form->Label2, c.form->Label4}) {
            const std::string name = label->Name + "_" + std::to_string(c.dpi);
            const TPicture shown = Read(label->Handle());
            const TPicture expected = Reference(forms::Wide(name));
            EXPECT_EQ(shown.Width, expected.Width) << c.how << ", " << label->Name;
            EXPECT_EQ(shown.Height, expected.Height) << c.how << ", " << label->Name;
            if (shown == expected)
                continue;
            const std::string saved = name + "-" + std::to_string(&c - cases) + ".bmp";
            Save(shown, saved);
            ADD_FAILURE() << c.how << ", " << label->Name << ": the pixels differ; saved as "
                          << saved;
        }
    }
}

} // namespace
