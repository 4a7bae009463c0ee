#include "Loader.h"

#include "Dpi.h"
#include "LoaderTables.h"
#include "Text.h"

#include <windows.h>

#include <cwctype>

namespace forms {

namespace {

void SetProperties(TComponent& component, TPropertySetter setProperty,
                   const TObjectDefinition& definition, TForm& form) {
    for (const TProperty& property : definition.Properties) {
        bool known;
        try {
            known = setProperty(component, property.Name, property.Value, form);
        } catch (const EFormDefinitionError& e) {
            throw EFormDefinitionError(definition.Name + "." + property.Name + ": " + e.what());
        }
        if (!known)
            throw EFormDefinitionError(definition.Name + " has no property " + property.Name);
    }
}

void LoadChildren(const TObjectDefinition& definition, TControl* parent, TForm& form) {
    for (const TObjectDefinition& child : definition.Children) {
        const TClassEntry& entry = FindClass(child.ClassName);
        TComponent& component = form.Adopt(entry.Create());
        component.Name = child.Name;
        TControl* control = component.AsControl();
        if (control != nullptr)
            control->SetParent(parent);
        SetProperties(component, entry.SetProperty, child, form);
        form.BindField(child.Name, child.ClassName, component);
        LoadChildren(child, control != nullptr ? control : parent, form);
    }
}

} // namespace

std::string StoredDefinition(const TForm& form) {
    std::wstring name = form.ClassName();
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC resource = ::FindResourceW(module, name.c_str(), RT_RCDATA);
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
    SetProperties(form, SetFormProperty, definition, form);
    LoadChildren(definition, &form, form);
    form.ScaleTo(pixelsPerInch);
    form.CreateHandle();
    if (form.OnCreate)
        Guarded([&form] { form.OnCreate(&form); });
}

void LoadForm(TForm& form) {
    const int pixelsPerInch = SystemDpi();
    try {
        LoadForm(form, StoredDefinition(form), pixelsPerInch);
    } catch (const EFormDefinitionError& e) {
        // The user reads the first line; the detail is for whoever mends the program.
        throw EFormDefinitionError("画面の定義を読み込めません。\n" + e.Message());
    }
}

} // namespace forms
