#include "LoaderTables.h"

#include "Button.h"
#include "ComboBox.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "Text.h"
#include "Timer.h"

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

// Setters built from a class's typed setter.

template <class T> T& As(TComponent& component) {
    return static_cast<T&>(component);
}

template <class T, auto Set> void Integer(TComponent& component, const TValue& value, TForm&) {
    (As<T>(component).*Set)(IntegerValue(value));
}

template <class T, auto Set> void Boolean(TComponent& component, const TValue& value, TForm&) {
    (As<T>(component).*Set)(BooleanValue(value));
}

template <class T, auto Set> void Text(TComponent& component, const TValue& value, TForm&) {
    (As<T>(component).*Set)(TextValue(value));
}

// Left, Top, Width or Height.
template <int Edge> void Bound(TComponent& component, const TValue& value, TForm&) {
    auto& control = As<TControl>(component);
    int bounds[] = {control.Left(), control.Top(), control.Width(), control.Height()};
    bounds[Edge] = IntegerValue(value);
    control.SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
}

// The definition's texts are Shift-JIS once read.
constexpr void (TControl::*SetShiftJisText)(const std::string&) = &TControl::SetText;

const TPropertyEntry controlProperties[] = {
    {"Left", &Bound<0>},
    {"Top", &Bound<1>},
    {"Width", &Bound<2>},
    {"Height", &Bound<3>},
    {"Caption", &Text<TControl, SetShiftJisText>},
    {"Text", &Text<TControl, SetShiftJisText>},
    {"Hint", [](TComponent& c, const TValue& v, TForm&) { As<TControl>(c).Hint = TextValue(v); }},
    {"ShowHint", &Boolean<TControl, &TControl::SetShowHint>},
    {"ParentShowHint", &Boolean<TControl, &TControl::SetParentShowHint>},
    {"ParentFont", &Boolean<TControl, &TControl::SetParentFont>},
    {"TabOrder", &Integer<TControl, &TControl::SetTabOrder>},
    {"Visible", &Boolean<TControl, &TControl::SetVisible>},
    {"Enabled", &Boolean<TControl, &TControl::SetEnabled>},
    {"OnClick",
     [](TComponent& c, const TValue& v, TForm& f) { As<TControl>(c).OnClick = Handler(f, v); }},
    {"Font.Name", &Text<TControl, &TControl::SetFontName>},
    {"Font.Height", &Integer<TControl, &TControl::SetFontHeight>},
    {"Font.Charset",
     [](TComponent& c, const TValue& v, TForm&) {
         As<TControl>(c).SetFontCharset(
             static_cast<BYTE>(NamedValue(v, charsets, "unknown character set ")));
     }},
    {"Font.Color",
     [](TComponent& c, const TValue& v, TForm&) {
         Require(v, "clWindowText", "only window-text coloured fonts are supported");
         As<TControl>(c).SetParentFont(false);
     }},
    {"Font.Style",
     [](TComponent& c, const TValue& v, TForm&) {
         if (v.Kind != TValue::TKind::Set || !v.Items.empty())
             throw EFormDefinitionError("only plain fonts are supported");
         As<TControl>(c).SetParentFont(false);
     }},
};

const TPropertyEntry formProperties[] = {
    {"Position",
     [](TComponent& c, const TValue& v, TForm&) {
         As<TForm>(c).SetCentred(NamedValue(v, positions, "unsupported position ") != 0);
     }},
    {"PixelsPerInch", &Integer<TForm, &TForm::SetDesignPixelsPerInch>},
    {"TextHeight", &Integer<TForm, &TForm::SetTextHeight>},
    {"OnCreate",
     [](TComponent& c, const TValue& v, TForm& f) { As<TForm>(c).OnCreate = Handler(f, v); }},
    {"Color", [](TComponent&, const TValue& v,
                 TForm&) { Require(v, "clBtnFace", "only the button face colour is supported"); }},
};

const TPropertyEntry panelProperties[] = {
    {"Align",
     [](TComponent& c, const TValue& v, TForm&) {
         As<TControl>(c).SetAlign(
             static_cast<TControl::TAlign>(NamedValue(v, alignments, "unsupported alignment ")));
     }},
    {"BevelOuter", [](TComponent&, const TValue& v,
                      TForm&) { Require(v, "bvRaised", "only a raised bevel is supported"); }},
};

const TPropertyEntry comboBoxProperties[] = {
    {"Items.Strings",
     [](TComponent& c, const TValue& v, TForm&) {
         if (v.Kind != TValue::TKind::List)
             throw EFormDefinitionError("a list of strings was expected");
         auto& items = As<TComboBox>(c).Items;
         items.clear();
         for (const std::string& item : v.Items)
             items.push_back(Narrow(WideFromUtf8(item)));
     }},
};

const TPropertyEntry timerProperties[] = {
    {"Interval", &Integer<TTimer, &TTimer::SetInterval>},
    {"OnTimer",
     [](TComponent& c, const TValue& v, TForm& f) { As<TTimer>(c).OnTimer = Handler(f, v); }},
};

template <class TClass> std::unique_ptr<TComponent> Make() {
    return std::make_unique<TClass>();
}

const TClassEntry classes[] = {
    {"TPanel", &Make<TPanel>, {panelProperties, controlProperties}},
    {"TGroupBox", &Make<TGroupBox>, {controlProperties, {}}},
    {"TLabel", &Make<TLabel>, {controlProperties, {}}},
    {"TButton", &Make<TButton>, {controlProperties, {}}},
    {"TComboBox", &Make<TComboBox>, {comboBoxProperties, controlProperties}},
    {"TTimer", &Make<TTimer>, {timerProperties, {}}},
};

} // namespace

const TClassProperties FormProperties = {formProperties, controlProperties};

const TClassEntry& FindClass(const std::string& className) {
    for (const TClassEntry& entry : classes)
        if (className == entry.Name)
            return entry;
    throw EFormDefinitionError("unknown class " + className);
}

TPropertySetter FindSetter(const TClassProperties& properties, std::string_view name) {
    for (const auto table : {properties.Own, properties.Common})
        for (const TPropertyEntry& entry : table)
            if (name == entry.Name)
                return entry.Set;
    return nullptr;
}

} // namespace forms
