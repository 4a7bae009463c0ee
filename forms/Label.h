// A caption that sizes itself to its text and paints an opaque button-face background.
#pragma once

#include "Control.h"

namespace forms {

class TLabel : public TPaintedControl {
protected:
    TCreateParams CreateParams() const override;
    void Paint(HDC dc, const RECT& client) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FitToText();
};

} // namespace forms
