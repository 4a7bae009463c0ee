// How the loader finds TForm1's fields and handlers by the names in its form definition.
#include "Unit1.h"

#include "forms/FormDefinition.h"

#include <utility>

namespace Unit1 {

namespace {

template <class TField> struct TFieldEntry {
    const char* Name;
    TField* TForm1::*Field;
};

// A component the definition created: its name and the class it was created as.
struct TCreated {
    std::string_view Name;
    std::string_view ClassName;
    forms::TComponent& Component;
};

// Whether the component is the field `fieldName`, of class `fieldClass`; a component of another
// class under the field's name is refused.
bool IsField(const TCreated& created, const char* fieldName, const char* fieldClass) {
    if (created.Name != fieldName)
        return false;
    if (created.ClassName != fieldClass)
        throw forms::EFormDefinitionError(std::string(created.Name) + " is of the wrong class");
    return true;
}

// Binds the component to the field of its name among `entries`, the fields of class
// `fieldClass`; false when none has the name.
template <class TField, std::size_t N>
bool Bind(TForm1& form, const char* fieldClass, const TFieldEntry<TField> (&entries)[N],
          const TCreated& created) {
    for (const auto& entry : entries) {
        if (IsField(created, entry.Name, fieldClass)) {
            form.*entry.Field = static_cast<TField*>(&created.Component);
            return true;
        }
    }
    return false;
}

const TFieldEntry<forms::TPanel> panels[] = {{"Panel1", &TForm1::Panel1}};
const TFieldEntry<forms::TTimer> timers[] = {{"Timer1", &TForm1::Timer1}};
const TFieldEntry<forms::TGroupBox> groupBoxes[] = {{"GroupBox1", &TForm1::GroupBox1}};
const TFieldEntry<forms::TComboBox> comboBoxes[] = {{"ComboBox1", &TForm1::ComboBox1},
                                                    {"ComboBox2", &TForm1::ComboBox2}};
const TFieldEntry<forms::TLabel> labels[] = {{"Label2", &TForm1::Label2},
                                             {"Label4", &TForm1::Label4}};
const TFieldEntry<forms::TButton> buttons[] = {
    {"Button1", &TForm1::Button1}, {"Button2", &TForm1::Button2}, {"Button3", &TForm1::Button3}};

const std::pair<const char*, void (TForm1::*)(TObject*)> methods[] = {
    {"Timer1Timer", &TForm1::Timer1Timer},   {"FormCreate", &TForm1::FormCreate},
    {"Button1Click", &TForm1::Button1Click}, {"Button3Click", &TForm1::Button3Click},
    {"Button2Click", &TForm1::Button2Click},
};

} // namespace

void TForm1::BindField(std::string_view name, std::string_view className,
                       forms::TComponent& component) {
    const TCreated created{name, className, component};
    Bind(*this, "TPanel", panels, created) || Bind(*this, "TTimer", timers, created) ||
        Bind(*this, "TGroupBox", groupBoxes, created) ||
        Bind(*this, "TComboBox", comboBoxes, created) || Bind(*this, "TLabel", labels, created) ||
        Bind(*this, "TButton", buttons, created);
}

forms::TNotifyEvent TForm1::FindMethod(std::string_view name) {
    for (const auto& [methodName, method] : methods)
        if (name == methodName)
            return {this, method};
    return TForm::FindMethod(name);
}

} // namespace Unit1
