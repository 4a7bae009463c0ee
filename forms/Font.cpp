#include "Font.h"

#include "Text.h"

#include <cwchar>

namespace forms {

namespace {

BYTE CharsetValue(const std::string& name) {
    if (name == "SHIFTJIS_CHARSET")
        return SHIFTJIS_CHARSET;
    if (name == "DEFAULT_CHARSET")
        return DEFAULT_CHARSET;
    if (name == "ANSI_CHARSET")
        return ANSI_CHARSET;
    throw EFormDefinitionError("unknown character set " + name);
}

} // namespace

bool TFont::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Font.Name")
        Name = TextValue(value);
    else if (name == "Font.Height")
        Height = IntegerValue(value);
    else if (name == "Font.Charset")
        Charset = CharsetValue(IdentifierValue(value));
    else if (name == "Font.Color") {
        if (IdentifierValue(value) != "clWindowText")
            throw EFormDefinitionError("only window-text coloured fonts are supported");
    } else if (name == "Font.Style") {
        if (value.Kind != TValue::TKind::Set || !value.Items.empty())
            throw EFormDefinitionError("only plain fonts are supported");
    } else
        return false;
    return true;
}

std::unique_ptr<TGdiFont> TFont::Create() const {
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
    return std::make_unique<TGdiFont>(::CreateFontIndirectW(&log));
}

bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Charset == b.Charset;
}

} // namespace forms
