// Turns a form's stored definition into its components and windows.
#pragma once

#include "Form.h"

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

} // namespace forms
