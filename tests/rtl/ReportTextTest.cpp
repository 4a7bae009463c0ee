#include "rtl/ReportText.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* message;
    const char* shown;
};

// Literals are compiled to Shift-JIS, so these are the program's own bytes.
const TCase cases[] = {
    {"タイマーを取得できません", "タイマーを取得できません."},
    {"I/O エラー (105)", "I/O エラー (105)"},
    {"ends with a period.", "ends with a period."},
    {"", ""},
    {"abc", "abc."},
    {"slash/", "slash/."}, // 0x2F sorts after "."
    {"dash-", "dash-"},    // 0x2D sorts before "."
    {"comma,", "comma,"},
    {"blank ", "blank "},
    {"０", "０."}, // a two-byte character, lead byte 0x82
    {"表", "表."}, // trail byte 0x5C, a backslash if read alone
    {"ShutDownします。", "ShutDownします。."},
};

TEST(ReportText, AppendsPeriodOnlyAfterCharactersSortingAfterIt) {
    for (const auto& c : cases)
        EXPECT_EQ(rtl::ReportText(c.message), c.shown) << c.message;
}

TEST(ReportText, UsesUnsignedByteOrder) {
    // A high single byte (half-width katakana) sorts after "." only when bytes are unsigned.
    EXPECT_EQ(rtl::ReportText("\xB1"), "\xB1.");
}

TEST(ReportText, LoneLeadByteAtTheEndIsACharacterOfItsOwn) {
    EXPECT_EQ(rtl::ReportText("a\x82"), "a\x82.");
}

TEST(ReportText, OnlyTheShiftJisLeadBytesPairWithTheNextByte) {
    // Before a "-" or ",", which sort before ".": a pair sorts after it, a single byte does not.
    const TCase bytes[] = {
        {"\x81-", "\x81-."}, {"\x9F-", "\x9F-."}, {"\xE0-", "\xE0-."}, {"\xFC,", "\xFC,."},
        {"\xA0-", "\xA0-"},  {"\xFD-", "\xFD-"},  {"\xFE,", "\xFE,"},  {"\xFF-", "\xFF-"},
    };
    for (const auto& c : bytes)
        EXPECT_EQ(rtl::ReportText(c.message), c.shown)
            << std::hex << static_cast<int>(static_cast<unsigned char>(c.message[0]));
}

} // namespace
