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
#include "support/win32/Desktop.h"
#include "support/win32/Screenshot.h"
#include "support/win32/Wine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using win32test::TPicture;

// What the window shows in its client area.
TPicture Read(HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    const forms::TWindowDC source(window);
    return win32test::ReadPicture(source.Get(), 0, 0, client.right, client.bottom);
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
            SCOPED_TRACE(win32test::GeometryNote(c.dpi, label->FontHandle()));
            const std::string name = label->Name + "_" + std::to_string(c.dpi);
            const TPicture shown = Read(label->Handle());
            const TPicture expected = Reference(forms::Wide(name));
            EXPECT_EQ(shown.Width, expected.Width) << c.how << ", " << label->Name;
            EXPECT_EQ(shown.Height, expected.Height) << c.how << ", " << label->Name;
            if (shown == expected)
                continue;
            const std::string saved = name + "-" + std::to_string(&c - cases) + ".bmp";
            win32test::SavePicture(shown, forms::Wide(saved));
            ADD_FAILURE() << c.how << ", " << label->Name << ": the pixels differ; saved as "
                          << saved;
        }
    }
}

} // namespace
