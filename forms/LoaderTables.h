// What a form definition may say: the classes it may create and, for each class, the properties
// it may set, each name bound to the typed setter that applies it. Adding a property is one line
// in LoaderTables.cpp.
#pragma once

#include "Component.h"
#include "FormDefinition.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace forms {

class TForm;

// Applies a value to a component of the table's class; throws EFormDefinitionError when the value
// does not fit. Handlers are found in `form`.
using TPropertySetter = void (*)(TComponent& component, const TValue& value, TForm& form);

struct TPropertyEntry {
    const char* Name;
    TPropertySetter Set;
};

// A class's properties: its own, then those common to its kind.
struct TClassProperties {
    std::span<const TPropertyEntry> Own;
    std::span<const TPropertyEntry> Common;
};

struct TClassEntry {
    const char* Name;
    std::unique_ptr<TComponent> (*Create)();
    TClassProperties Properties;
};

// The class a definition names; throws EFormDefinitionError for an unknown one.
const TClassEntry& FindClass(const std::string& className);
// The properties of the form itself.
extern const TClassProperties FormProperties;
// The setter for `name`, or null when the class has no such property.
TPropertySetter FindSetter(const TClassProperties& properties, std::string_view name);

} // namespace forms
