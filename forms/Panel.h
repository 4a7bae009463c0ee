// A plain container with a raised single bevel; its definition may align it to fill its parent.
#pragma once

#include "Control.h"

namespace forms {

class TPanel : public TControl {
public:
protected:
    TCreateParams CreateParams() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace forms
