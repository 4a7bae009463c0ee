// The base of everything a form definition creates: a named component, and the event type the
// program's handlers are bound to.
#pragma once

#include "FormDefinition.h"

#include <functional>
#include <string>
#include <string_view>

namespace forms {

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; it receives the component that raised the event, or none.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TForm;

class TComponent : public TObject {
public:
    std::string Name;

    // Sets a property read from a form definition; false when the class has no such property.
    // Events are resolved against `form`, which publishes the handlers by name.
    virtual bool SetProperty(std::string_view name, const TValue& value, TForm& form);
};

// Helpers for SetProperty implementations; each throws EFormDefinitionError on a wrong kind.
int IntegerValue(const TValue& value);
bool BooleanValue(const TValue& value);
std::string TextValue(const TValue& value); // Shift-JIS
const std::string& IdentifierValue(const TValue& value);

} // namespace forms
