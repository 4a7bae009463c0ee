// The form definition reader: every kind of value, objects within objects, and the exact error of
// malformed text, with the line of its first fault.
#include "forms/FormDefinition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::ParseFormDefinition;
using forms::TObjectDefinition;
using forms::TValue;

// A value written out with its kind: -12, 'text', Name, [A,B], ('x','y').
std::string Outline(const TValue& value) {
    std::string text;
    switch (value.Kind) {
    case TValue::TKind::Integer:
        return std::to_string(value.Integer);
    case TValue::TKind::String:
        return "'" + value.Text + "'";
    case TValue::TKind::Identifier:
        return value.Text;
    case TValue::TKind::Set:
        for (const auto& item : value.Items)
            text += (text.empty() ? "" : ",") + item;
        return "[" + text + "]";
    case TValue::TKind::List:
        for (const auto& item : value.Items)
            text += (text.empty() ? "'" : ",'") + item + "'";
        return "(" + text + ")";
    }
    return "?";
}

// An object written out on one line: its name and class, then its properties, then its children.
std::string Outline(const TObjectDefinition& object) {
    std::string text = object.Name + ": " + object.ClassName + " {";
    for (const auto& property : object.Properties)
        text += " " + property.Name + "=" + Outline(property.Value);
    for (const auto& child : object.Children)
        text += " " + Outline(child);
    return text + " }";
}

struct TValueCase {
    const char* written; // as it stands right of "Value = "
    TValue::TKind kind;
    const char* read; // as Outline writes it
};

void PrintTo(const TValueCase& value, std::ostream* out) {
    *out << value.written;
}

using K = TValue::TKind;

const TValueCase valueCases[] = {
    {"0", K::Integer, "0"},
    {"531", K::Integer, "531"},
    {"-12", K::Integer, "-12"},
    {"1000000000", K::Integer, "1000000000"},
    {"-1000000000", K::Integer, "-1000000000"},
    {"007", K::Integer, "7"},
    {"'-Quorvendel-'", K::String, "'-Quorvendel-'"},
    {"''", K::String, "''"},
    {"'it''s'", K::String, "'it's'"},
    {"''''", K::String, "'''"},
    {"'a  b'", K::String, "'a  b'"},
    {"'no ( [ = end'", K::String, "'no ( [ = end'"},
    // UTF-8 bytes pass through as they are ("時刻").
    {"'\xE6\x99\x82\xE5\x88\xBB'", K::String, "'\xE6\x99\x82\xE5\x88\xBB'"},
    {"clBtnFace", K::Identifier, "clBtnFace"},
    {"True", K::Identifier, "True"},
    {"SHIFTJIS_CHARSET", K::Identifier, "SHIFTJIS_CHARSET"},
    {"Form1.Button1Click", K::Identifier, "Form1.Button1Click"},
    {"[]", K::Set, "[]"},
    {"[fsBold]", K::Set, "[fsBold]"},
    {"[fsBold, fsItalic]", K::Set, "[fsBold,fsItalic]"},
    {"[ fsBold , fsItalic ]", K::Set, "[fsBold,fsItalic]"},
    {"()", K::List, "()"},
    {"('00')", K::List, "('00')"},
    {"(\n  '00'\n  '01'\n  '')", K::List, "('00','01','')"},
    {"('a''b' 'c')", K::List, "('a'b','c')"},
};

class TValueTest : public testing::TestWithParam<TValueCase> {};

TEST_P(TValueTest, IsReadAsItsKind) {
    const std::string text =
        std::string("object A: TA\n  Value = ") + GetParam().written + "\nend\n";
    const TObjectDefinition object = ParseFormDefinition(text);
    ASSERT_EQ(object.Properties.size(), 1u);
    EXPECT_EQ(object.Properties[0].Name, "Value");
    EXPECT_EQ(object.Properties[0].Value.Kind, GetParam().kind);
    EXPECT_EQ(Outline(object.Properties[0].Value), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, TValueTest, testing::ValuesIn(valueCases));

struct TDocumentCase {
    const char* name;
    const char* text;
    const char* read; // as Outline writes the root
};

void PrintTo(const TDocumentCase& document, std::ostream* out) {
    *out << document.name;
}

const TDocumentCase documentCases[] = {
    {"EmptyObject", "object Form1: TForm1\nend", "Form1: TForm1 { }"},
    {"PropertiesInOrder",
     "object Form1: TForm1\n  Left = 531\n  Caption = '-Quorvendel-'\n  Color = clBtnFace\nend\n",
     "Form1: TForm1 { Left=531 Caption='-Quorvendel-' Color=clBtnFace }"},
    {"DottedPropertyNames",
     "object Form1: TForm1\n  Font.Height = -12\n  Font.Style = []\n  Items.Strings = (\n"
     "    '00')\nend\n",
     "Form1: TForm1 { Font.Height=-12 Font.Style=[] Items.Strings=('00') }"},
    {"NestedObjects",
     "object Form1: TForm1\n"
     "  Width = 313\n"
     "  object Panel1: TPanel\n"
     "    Align = alClient\n"
     "    object GroupBox1: TGroupBox\n"
     "      object Label2: TLabel\n"
     "        Caption = 'h'\n"
     "      end\n"
     "      object Label4: TLabel\n"
     "      end\n"
     "    end\n"
     "    TabOrder = 0\n"
     "  end\n"
     "  object Timer1: TTimer\n"
     "  end\n"
     "  OnCreate = FormCreate\n"
     "end\n",
     "Form1: TForm1 { Width=313 OnCreate=FormCreate"
     " Panel1: TPanel { Align=alClient TabOrder=0"
     " GroupBox1: TGroupBox { Label2: TLabel { Caption='h' } Label4: TLabel { } } }"
     " Timer1: TTimer { } }"},
    {"LayoutIsFree",
     "\n\n   object   Form1 :TForm1 Left=1 Top =2\tCaption= 'x' object P:TPanel end end\n\n",
     "Form1: TForm1 { Left=1 Top=2 Caption='x' P: TPanel { } }"},
    {"WindowsLineEnds", "object Form1: TForm1\r\n  Left = 1\r\nend\r\n",
     "Form1: TForm1 { Left=1 }"},
    {"WordsThatAreOnlyKeywordsAtTheirPlace",
     "object object1: TObject\n  endless = end\n  objects = object\nend",
     "object1: TObject { endless=end objects=object }"},
};

class TDocumentTest : public testing::TestWithParam<TDocumentCase> {};

TEST_P(TDocumentTest, IsReadAsATree) {
    EXPECT_EQ(Outline(ParseFormDefinition(GetParam().text)), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Documents, TDocumentTest, testing::ValuesIn(documentCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TFaultCase {
    const char* name;
    const char* text;
    const char* error;
};

void PrintTo(const TFaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

const TFaultCase faultCases[] = {
    {"Empty", "", "form definition, line 1: expected a name"},
    {"OnlyBlankLines", "\n\n", "form definition, line 3: expected a name"},
    {"NotAnObject", "inherited Form1: TForm1\nend", "form definition, line 1: expected 'object'"},
    {"NoColon", "object Form1 TForm1\nend", "form definition, line 1: expected ':'"},
    {"ClassNotAName", "object Form1: 'TForm1'\nend", "form definition, line 1: expected a name"},
    {"NoEnd", "object Form1: TForm1\n  Left = 1\n", "form definition, line 3: expected a name"},
    {"NoEndOfChild", "object Form1: TForm1\n  object Panel1: TPanel\n  end\n",
     "form definition, line 4: expected a name"},
    {"TextAfterTheEnd", "object Form1: TForm1\nend\nend\n",
     "form definition, line 3: text after the last 'end'"},
    {"SecondRoot", "object A: TA\nend\nobject B: TB\nend\n",
     "form definition, line 3: text after the last 'end'"},
    {"NoEqualsSign", "object Form1: TForm1\n  Left 1\nend",
     "form definition, line 2: expected '='"},
    {"NoValue", "object Form1: TForm1\n  Left =", "form definition, line 2: expected a value"},
    // The value's place takes the next word, here "end", and the object then has none.
    {"EndTakenForTheValue", "object Form1: TForm1\n  Left =\nend",
     "form definition, line 3: expected a name"},
    {"MinusWithoutDigits", "object Form1: TForm1\n  Left = -\nend",
     "form definition, line 2: expected digits"},
    {"MinusBeforeABlank", "object Form1: TForm1\n  Left = - 1\nend",
     "form definition, line 2: expected digits"},
    {"NumberOutOfRange", "object Form1: TForm1\n  Left = 1000000001\nend",
     "form definition, line 2: number out of range"},
    {"NegativeNumberOutOfRange", "object Form1: TForm1\n  Left = -99999999999999999999\nend",
     "form definition, line 2: number out of range"},
    {"StringToTheLineEnd", "object Form1: TForm1\n  Caption = 'abc\n'\nend",
     "form definition, line 2: unterminated string"},
    {"StringToTheTextEnd", "object Form1: TForm1\n  Caption = 'abc",
     "form definition, line 2: unterminated string"},
    {"StringsJoinedWithPlus", "object Form1: TForm1\n  Caption = 'a' +\n    'b'\nend",
     "form definition, line 2: expected a name"},
    {"CharacterCode", "object Form1: TForm1\n  Caption = #39\nend",
     "form definition, line 2: expected a name"},
    {"SetNeverClosed", "object Form1: TForm1\n  Font.Style = [fsBold\n",
     "form definition, line 3: expected a name"},
    {"SetOfStrings", "object Form1: TForm1\n  Font.Style = ['a']\nend",
     "form definition, line 2: expected a name"},
    {"ListNeverClosed", "object Form1: TForm1\n  Items.Strings = (\n    '00'\nend\n",
     "form definition, line 4: expected '''"},
    {"ListOfNumbers", "object Form1: TForm1\n  Items.Strings = (\n    1)\nend",
     "form definition, line 3: expected '''"},
    // Lines are counted across the children before the fault, blank lines and all.
    {"FaultAfterChildren",
     "object Form1: TForm1\n\n  object Panel1: TPanel\n\n    object Label1: TLabel\n      end\n"
     "\n\n  end\n\n  Left = 'x\nend\n",
     "form definition, line 11: unterminated string"},
};

class TFaultTest : public testing::TestWithParam<TFaultCase> {};

TEST_P(TFaultTest, IsRejectedNamingTheLineOfTheFirstFault) {
    try {
        const TObjectDefinition object = ParseFormDefinition(GetParam().text);
        ADD_FAILURE() << "accepted as " << Outline(object);
    } catch (const forms::EFormDefinitionError& error) {
        EXPECT_EQ(error.Message(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, TFaultTest, testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
