// A plain container with a raised single bevel that can fill its parent's client area.
#pragma once

#include "Control.h"

namespace forms {

class TPanel : public TControl {
public:
    enum TAlign { alNone, alClient };
    // alClient: the panel fills its parent's client area and follows its resizing.
    void SetAlign(TAlign align) { fillsParent_ = align == alClient; }
    bool FillsParent() const { return fillsParent_; }

protected:
    TCreateParams CreateParams() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool fillsParent_ = false;
};

} // namespace forms
