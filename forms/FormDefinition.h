// The text form definition: a tree of objects, each with a name, a class and properties.
//
//   object Form1: TForm1
//     Caption = '-Quorvendel-'
//     Font.Height = -12
//     Font.Style = []
//     object Panel1: TPanel
//       Items.Strings = (
//         '00'
//         '01')
//     end
//   end
//
// Strings are single-quoted ('' stands for one quote) and kept as the file's UTF-8 bytes.
#pragma once

#include "rtl/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct TValue {
    enum class TKind { Integer, String, Identifier, Set, List };
    TKind Kind = TKind::Integer;
    long long Integer = 0;
    std::string Text;               // String (UTF-8) or Identifier
    std::vector<std::string> Items; // Set members or List strings
};

struct TProperty {
    std::string Name; // possibly dotted, e.g. "Font.Height"
    TValue Value;
};

struct TObjectDefinition {
    std::string Name;
    std::string ClassName;
    std::vector<TProperty> Properties;
    std::vector<TObjectDefinition> Children;
};

class EFormDefinitionError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// Parses a whole definition; throws EFormDefinitionError naming the line of the first fault.
TObjectDefinition ParseFormDefinition(std::string_view text);

} // namespace forms
