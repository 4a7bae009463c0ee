// A control's font: the face, character set and height, and the GDI font made from them.
#pragma once

#include "Handles.h"

#include <windows.h>

#include <string>

namespace forms {

struct TFont {
    std::string Name = "MS Shell Dlg"; // Shift-JIS
    int Height = -11;                  // negative: character height in pixels
    BYTE Charset = DEFAULT_CHARSET;

    TGdiFont Create() const;
};

} // namespace forms
