#include "Component.h"

#include "Form.h"
#include "Text.h"

namespace forms {

bool TComponent::SetProperty(std::string_view, const TValue&, TForm&) {
    return false;
}

int IntegerValue(const TValue& value) {
    if (value.Kind != TValue::TKind::Integer)
        throw EFormDefinitionError("a number was expected");
    return static_cast<int>(value.Integer);
}

const std::string& IdentifierValue(const TValue& value) {
    if (value.Kind != TValue::TKind::Identifier)
        throw EFormDefinitionError("a name was expected");
    return value.Text;
}

bool BooleanValue(const TValue& value) {
    const std::string& word = IdentifierValue(value);
    if (word != "True" && word != "False")
        throw EFormDefinitionError("True or False was expected, not " + word);
    return word == "True";
}

std::string TextValue(const TValue& value) {
    if (value.Kind != TValue::TKind::String)
        throw EFormDefinitionError("a string was expected");
    return Narrow(WideFromUtf8(value.Text));
}

} // namespace forms
