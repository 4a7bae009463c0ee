// A framed container with a caption on its top edge.
#pragma once

#include "Control.h"

namespace forms {

class TGroupBox : public TPaintedControl {
protected:
    TCreateParams CreateParams() const override;
    void Paint(HDC dc, const RECT& client) override;
};

} // namespace forms
