// A control's font: the face, character set and height a form definition gives, and the GDI font
// made from them.
#pragma once

#include "Component.h"

#include <windows.h>

#include <memory>
#include <string>

namespace forms {

// Owns one GDI font object.
class TGdiFont {
public:
    explicit TGdiFont(HFONT font) : font_(font) {}
    ~TGdiFont() {
        if (font_ != nullptr)
            ::DeleteObject(font_);
    }
    TGdiFont(const TGdiFont&) = delete;
    TGdiFont& operator=(const TGdiFont&) = delete;
    HFONT Get() const { return font_; }

private:
    HFONT font_;
};

struct TFont {
    std::string Name = "MS Shell Dlg"; // Shift-JIS
    int Height = -11;                  // negative: character height in pixels
    BYTE Charset = DEFAULT_CHARSET;

    // Applies "Font.Xxx" properties; false for anything else.
    bool SetProperty(std::string_view name, const TValue& value);
    std::unique_ptr<TGdiFont> Create() const;
};

bool operator==(const TFont& a, const TFont& b);

} // namespace forms
