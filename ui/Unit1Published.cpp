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

template <class TField, std::size_t N>
bool Bind(TForm1& form, const TFieldEntry<TField> (&entries)[N], std::string_view name,
          forms::TComponent& component) {
    for (const auto& entry : entries) {
        if (name == entry.Name) {
            auto* typed = dynamic_cast<TField*>(&component);
            if (typed == nullptr)
                throw forms::EFormDefinitionError(std::string(name) + " is of the wrong class");
            form.*entry.Field = typed;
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

void TForm1::BindField(std::string_view name, forms::TComponent& component) {
    Bind(*this, panels, name, component) || Bind(*this, timers, name, component) ||
        Bind(*this, groupBoxes, name, component) || Bind(*this, comboBoxes, name, component) ||
        Bind(*this, labels, name, component) || Bind(*this, buttons, name, component);
}

forms::TNotifyEvent TForm1::FindMethod(std::string_view name) {
    for (const auto& [methodName, method] : methods)
        if (name == methodName)
            return {this, method};
    return TForm::FindMethod(name);
}

} // namespace Unit1
