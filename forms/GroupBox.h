// A framed container with a caption on its top edge.
#pragma once

#include "Control.h"

namespace forms {

class TGroupBox : public TControl {
protected:
    TWindowSpec Spec() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
};

} // namespace forms
