// Turns a form's stored definition into its components and windows.
#pragma once

#include "Application.h"
#include "Form.h"

#include <memory>

#include <string>
#include <string_view>

namespace forms {

// The definition stored as the resource named after the form's class in upper case.
std::string StoredDefinition(const TForm& form);

// Builds `form` from a definition: creates every component, sets its properties, binds the
// published fields and handlers by name, scales it for a screen of `pixelsPerInch`, creates the
// windows (the form's hidden), then runs OnCreate. An error in OnCreate is reported and the form
// stays created.
void LoadForm(TForm& form, std::string_view definition, int pixelsPerInch);
// The same from the stored definition, for this screen; a fault in it is reported in Japanese
// first, with the detail after.
void LoadForm(TForm& form);

// Creates the main form, of class TFormClass, into `reference` (set before the definition is
// loaded, so handlers that run while it loads find it), gives it to `application` and loads it
// from its stored definition.
template <class TFormClass> void CreateForm(TApplication& application, TFormClass*& reference) {
    auto form = std::make_unique<TFormClass>();
    reference = form.get();
    LoadForm(application.AdoptMainForm(std::move(form)));
}

} // namespace forms
