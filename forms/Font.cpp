#include "Font.h"

#include "Text.h"

#include <cwchar>

namespace forms {

TGdiFont TFont::Create() const {
    LOGFONTW log{};
    log.lfHeight = Height;
    log.lfWeight = FW_NORMAL;
    log.lfCharSet = Charset;
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring face = Wide(Name);
    std::wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return TGdiFont(::CreateFontIndirectW(&log));
}

} // namespace forms
