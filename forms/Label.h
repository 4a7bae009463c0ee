// A caption in a system static window that sizes itself to its text, in the system's window-text
// colour on the button face. Screen readers name a control that has no name of its own after the
// nearest static before it in z-order, so a label stands directly before the control it names.
#pragma once

#include "Control.h"

namespace forms {

class TLabel : public TControl {
protected:
    TCreateParams CreateParams() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH Colors(HDC dc) override;

private:
    void FitToText();
};

} // namespace forms
