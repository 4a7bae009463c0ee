// What a form definition may say: the classes it may create and, for each class, the properties
// it may set, each name bound to the typed setter that applies it. Adding a property is one line
// in LoaderTables.cpp.
#pragma once

#include "Component.h"
#include "FormDefinition.h"

#include <memory>
#include <string>
#include <string_view>

namespace forms {

class TForm;

// Sets the property `name` of a component created as the class of the table: false when the class
// has no such property; throws EFormDefinitionError when the value does not fit. Handlers are
// found in `form`.
using TPropertySetter = bool (*)(TComponent& component, std::string_view name, const TValue& value,
                                 TForm& form);

struct TClassEntry {
    const char* Name;
    std::unique_ptr<TComponent> (*Create)();
    TPropertySetter SetProperty;
};

// The class a definition names; throws EFormDefinitionError for an unknown one.
const TClassEntry& FindClass(const std::string& className);
// The properties of the form itself.
extern const TPropertySetter SetFormProperty;

} // namespace forms
