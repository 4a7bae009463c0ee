#include "LoaderTables.h"

#include "Button.h"
#include "ComboBox.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "Text.h"
#include "Timer.h"

#include <span>
#include <type_traits>

namespace forms {

namespace {

// The value kinds; each throws EFormDefinitionError on another kind.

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

std::string TextValue(const TValue& value) {
    if (value.Kind != TValue::TKind::String)
        throw EFormDefinitionError("a string was expected");
    return Narrow(WideFromUtf8(value.Text));
}

struct TNamedValue {
    const char* Name;
    int Value;
};

// One of a set of names; any other is named after `error`.
template <std::size_t N>
int NamedValue(const TValue& value, const TNamedValue (&names)[N], const char* error) {
    const std::string& word = IdentifierValue(value);
    for (const TNamedValue& name : names)
        if (word == name.Name)
            return name.Value;
    throw EFormDefinitionError(error + word);
}

const TNamedValue booleans[] = {{"True", 1}, {"False", 0}};
const TNamedValue charsets[] = {
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"ANSI_CHARSET", ANSI_CHARSET},
};
const TNamedValue positions[] = {{"poScreenCenter", 1}, {"poDesigned", 0}};
const TNamedValue alignments[] = {{"alClient", TControl::alClient}, {"alNone", TControl::alNone}};

bool BooleanValue(const TValue& value) {
    return NamedValue(value, booleans, "True or False was expected, not ") != 0;
}

// The one name a property supports.
void Require(const TValue& value, const char* name, const char* error) {
    if (IdentifierValue(value) != name)
        throw EFormDefinitionError(error);
}

TNotifyEvent Handler(TForm& form, const TValue& value) {
    const std::string& name = IdentifierValue(value);
    TNotifyEvent handler = form.FindMethod(name);
    if (!handler)
        throw EFormDefinitionError("no handler named " + name);
    return handler;
}

// One property of class T: its name and the setter that applies a value to it.
template <class T> struct TPropertyEntry {
    const char* Name;
    void (*Set)(T& object, const TValue& value, TForm& form);
};

// Setters built from a class's typed setter.

template <class T, auto Set> void Integer(T& object, const TValue& value, TForm&) {
    (object.*Set)(IntegerValue(value));
}

template <class T, auto Set> void Boolean(T& object, const TValue& value, TForm&) {
    (object.*Set)(BooleanValue(value));
}

template <class T, auto Set> void Text(T& object, const TValue& value, TForm&) {
    (object.*Set)(TextValue(value));
}

enum class TEdge { Left, Top, Width, Height };

// One edge of the bounds; the others stay.
template <TEdge Edge> void Bound(TControl& control, const TValue& value, TForm&) {
    const int at = IntegerValue(value);
    control.SetBounds(
        Edge == TEdge::Left ? at : control.Left(), Edge == TEdge::Top ? at : control.Top(),
        Edge == TEdge::Width ? at : control.Width(), Edge == TEdge::Height ? at : control.Height());
}

// The definition's texts are Shift-JIS once read.
constexpr void (TControl::*SetShiftJisText)(const std::string&) = &TControl::SetText;

const TPropertyEntry<TControl> controlProperties[] = {
    {"Left", &Bound<TEdge::Left>},
    {"Top", &Bound<TEdge::Top>},
    {"Width", &Bound<TEdge::Width>},
    {"Height", &Bound<TEdge::Height>},
    {"Caption", &Text<TControl, SetShiftJisText>},
    {"Text", &Text<TControl, SetShiftJisText>},
    {"Hint", [](TControl& c, const TValue& v, TForm&) { c.Hint = TextValue(v); }},
    {"ShowHint", &Boolean<TControl, &TControl::SetShowHint>},
    {"ParentShowHint", &Boolean<TControl, &TControl::SetParentShowHint>},
    {"ParentFont", &Boolean<TControl, &TControl::SetParentFont>},
    {"TabOrder", &Integer<TControl, &TControl::SetTabOrder>},
    {"Visible", &Boolean<TControl, &TControl::SetVisible>},
    {"Enabled", &Boolean<TControl, &TControl::SetEnabled>},
    {"OnClick", [](TControl& c, const TValue& v, TForm& f) { c.OnClick = Handler(f, v); }},
    // Each Font property gives the control a font of its own: ParentFont goes off.
    {"Font.Name", &Text<TControl, &TControl::SetFontName>},
    {"Font.Height", &Integer<TControl, &TControl::SetFontHeight>},
    {"Font.Charset",
     [](TControl& c, const TValue& v, TForm&) {
         c.SetFontCharset(static_cast<BYTE>(NamedValue(v, charsets, "unknown character set ")));
     }},
    {"Font.Color",
     [](TControl& c, const TValue& v, TForm&) {
         Require(v, "clWindowText", "only window-text coloured fonts are supported");
         c.SetParentFont(false);
     }},
    {"Font.Style",
     [](TControl& c, const TValue& v, TForm&) {
         if (v.Kind != TValue::TKind::Set || !v.Items.empty())
             throw EFormDefinitionError("only plain fonts are supported");
         c.SetParentFont(false);
     }},
};

const TPropertyEntry<TForm> formProperties[] = {
    {"Position",
     [](TForm& f, const TValue& v, TForm&) {
         f.SetCentred(NamedValue(v, positions, "unsupported position ") != 0);
     }},
    {"PixelsPerInch", &Integer<TForm, &TForm::SetDesignPixelsPerInch>},
    {"TextHeight", &Integer<TForm, &TForm::SetTextHeight>},
    {"OnCreate", [](TForm& f, const TValue& v, TForm&) { f.OnCreate = Handler(f, v); }},
    {"Color", [](TForm&, const TValue& v,
                 TForm&) { Require(v, "clBtnFace", "only the button face colour is supported"); }},
};

const TPropertyEntry<TControl> panelProperties[] = {
    {"Align",
     [](TControl& c, const TValue& v, TForm&) {
         c.SetAlign(
             static_cast<TControl::TAlign>(NamedValue(v, alignments, "unsupported alignment ")));
     }},
    {"BevelOuter", [](TControl&, const TValue& v,
                      TForm&) { Require(v, "bvRaised", "only a raised bevel is supported"); }},
};

const TPropertyEntry<TComboBox> comboBoxProperties[] = {
    {"Items.Strings",
     [](TComboBox& c, const TValue& v, TForm&) {
         if (v.Kind != TValue::TKind::List)
             throw EFormDefinitionError("a list of strings was expected");
         c.Items.clear();
         for (const std::string& item : v.Items)
             c.Items.push_back(Narrow(WideFromUtf8(item)));
     }},
};

const TPropertyEntry<TTimer> timerProperties[] = {
    {"Interval", &Integer<TTimer, &TTimer::SetInterval>},
    {"OnTimer", [](TTimer& t, const TValue& v, TForm& f) { t.OnTimer = Handler(f, v); }},
};

template <class T>
bool SetFrom(std::span<const TPropertyEntry<T>> table, std::type_identity_t<T>& object,
             std::string_view name, const TValue& value, TForm& form) {
    for (const auto& entry : table) {
        if (name == entry.Name) {
            entry.Set(object, value, form);
            return true;
        }
    }
    return false;
}

template <class T, std::size_t N>
std::span<const TPropertyEntry<T>> Table(const TPropertyEntry<T> (&entries)[N]) {
    return entries;
}

// A kind's setter: its own properties first, then those common to its kind. The one place where
// a component is taken as the class whose properties it has.
template <class TClass, const auto&... Tables>
bool SetProperty(TComponent& component, std::string_view name, const TValue& value, TForm& form) {
    auto& object = static_cast<TClass&>(component);
    return (SetFrom(Table(Tables), object, name, value, form) || ...);
}

template <class TClass> std::unique_ptr<TComponent> Make() {
    return std::make_unique<TClass>();
}

// A panel, group box, label and button have only a control's properties, the panel some of its
// own besides.
const TClassEntry classes[] = {
    {"TPanel", &Make<TPanel>, &SetProperty<TControl, panelProperties, controlProperties>},
    {"TGroupBox", &Make<TGroupBox>, &SetProperty<TControl, controlProperties>},
    {"TLabel", &Make<TLabel>, &SetProperty<TControl, controlProperties>},
    {"TButton", &Make<TButton>, &SetProperty<TControl, controlProperties>},
    {"TComboBox", &Make<TComboBox>, &SetProperty<TComboBox, comboBoxProperties, controlProperties>},
    {"TTimer", &Make<TTimer>, &SetProperty<TTimer, timerProperties>},
};

} // namespace

const TPropertySetter SetFormProperty = &SetProperty<TForm, formProperties, controlProperties>;

const TClassEntry& FindClass(const std::string& className) {
    for (const TClassEntry& entry : classes)
        if (className == entry.Name)
            return entry;
    throw EFormDefinitionError("unknown class " + className);
}

} // namespace forms
