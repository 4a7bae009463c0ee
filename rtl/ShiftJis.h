// The byte-level rules of Shift-JIS (code page 932), the program's own text encoding, that the
// program applies without asking the system: which byte starts a two-byte character, which
// characters take one byte, and the full-width digits a Japanese input method types.
#pragma once

namespace rtl {

// Whether `byte` starts a two-byte character; 0x80, 0xA0 and 0xFD-0xFF stand alone.
constexpr bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Half-width katakana, U+FF61 to U+FF9F, are the one-byte characters beyond ASCII, 0xA1 to 0xDF.
inline constexpr wchar_t FirstHalfWidth = L'\uFF61';
inline constexpr wchar_t LastHalfWidth = L'\uFF9F';
inline constexpr unsigned char FirstHalfWidthByte = 0xA1;

// Whether the UTF-16 character `c` takes one byte.
constexpr bool TakesOneByte(wchar_t c) {
    return c < 0x80 || (c >= FirstHalfWidth && c <= LastHalfWidth);
}

// The one byte of a character that takes one (see TakesOneByte).
constexpr char OneByteOf(wchar_t c) {
    return static_cast<char>(c < 0x80 ? c : c - FirstHalfWidth + FirstHalfWidthByte);
}

// The value of the full-width digit made of `lead` and `trail` ("０" 0x82 0x4F to "９" 0x82 0x58),
// or -1 when the two bytes are not one.
constexpr int FullWidthDigit(unsigned char lead, unsigned char trail) {
    constexpr unsigned char DigitLead = 0x82;
    constexpr unsigned char ZeroTrail = 0x4F;
    return lead == DigitLead && trail >= ZeroTrail && trail <= ZeroTrail + 9 ? trail - ZeroTrail
                                                                             : -1;
}

} // namespace rtl
