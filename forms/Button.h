// A push button. It is never a default or cancel button: Enter and Esc press nothing.
#pragma once

#include "Control.h"

namespace forms {

class TButton : public TControl {
public:
    bool TabStop() const override { return true; }
    // Presses the button as a click would.
    void Click();

protected:
    TCreateParams CreateParams() const override;
    void Notify(WORD code) override;
};

} // namespace forms
