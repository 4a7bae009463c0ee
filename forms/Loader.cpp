#include "Loader.h"
#include "Gdi.h"

#include "Button.h"
#include "ComboBox.h"
#include "ErrorReport.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "Text.h"
#include "Timer.h"

#include <windows.h>

#include <cwctype>
#include <memory>

namespace forms {

namespace {

template <class TClass> std::unique_ptr<TComponent> Make() {
    return std::make_unique<TClass>();
}

struct TClassEntry {
    const char* Name;
    std::unique_ptr<TComponent> (*Create)();
};

const TClassEntry classes[] = {
    {"TPanel", &Make<TPanel>},   {"TGroupBox", &Make<TGroupBox>}, {"TLabel", &Make<TLabel>},
    {"TButton", &Make<TButton>}, {"TComboBox", &Make<TComboBox>}, {"TTimer", &Make<TTimer>},
};

std::unique_ptr<TComponent> Create(const std::string& className) {
    for (const TClassEntry& entry : classes)
        if (className == entry.Name)
            return entry.Create();
    throw EFormDefinitionError("unknown class " + className);
}

void SetProperties(TComponent& component, const TObjectDefinition& definition, TForm& form) {
    for (const TProperty& property : definition.Properties) {
        bool known = false;
        try {
            known = component.SetProperty(property.Name, property.Value, form);
        } catch (const EFormDefinitionError& e) {
            throw EFormDefinitionError(definition.Name + "." + property.Name + ": " + e.what());
        }
        if (!known)
            throw EFormDefinitionError(definition.Name + " has no property " + property.Name);
    }
}

void LoadChildren(const TObjectDefinition& definition, TControl* parent, TForm& form) {
    for (const TObjectDefinition& child : definition.Children) {
        TComponent& component = form.Adopt(Create(child.ClassName));
        component.Name = child.Name;
        auto* control = dynamic_cast<TControl*>(&component);
        if (control != nullptr)
            control->SetParent(parent);
        SetProperties(component, child, form);
        form.BindField(child.Name, component);
        LoadChildren(child, control != nullptr ? control : parent, form);
    }
}

} // namespace

std::string StoredDefinition(const TForm& form) {
    std::wstring name = form.ClassName();
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC resource = ::FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (resource == nullptr)
        throw EFormDefinitionError("no stored definition for " + Narrow(form.ClassName()));
    const HGLOBAL data = ::LoadResource(module, resource);
    return std::string(static_cast<const char*>(::LockResource(data)),
                       ::SizeofResource(module, resource));
}

void LoadForm(TForm& form, std::string_view text, int pixelsPerInch) {
    const TObjectDefinition definition = ParseFormDefinition(text);
    if (Wide(definition.ClassName) != form.ClassName())
        throw EFormDefinitionError("the definition is of " + definition.ClassName);
    form.Name = definition.Name;
    SetProperties(form, definition, form);
    LoadChildren(definition, &form, form);
    form.ScaleTo(pixelsPerInch);
    form.CreateHandle();
    try {
        if (form.OnCreate)
            form.OnCreate(&form);
    } catch (...) {
        ReportCurrentException();
    }
}

void LoadForm(TForm& form) {
    const int pixelsPerInch = ::GetDeviceCaps(TWindowDC(nullptr).Get(), LOGPIXELSY);
    LoadForm(form, StoredDefinition(form), pixelsPerInch);
}

} // namespace forms
