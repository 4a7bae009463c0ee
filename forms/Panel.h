// A plain container with a raised single bevel that can fill its parent's client area.
#pragma once

#include "Control.h"

namespace forms {

class TPanel : public TControl {
public:
    bool FillsParent() const { return fillsParent_; }
    bool SetProperty(std::string_view name, const TValue& value, TForm& form) override;

protected:
    TCreateParams CreateParams() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool fillsParent_ = false;
};

} // namespace forms
