#include "Button.h"

namespace forms {

TControl::TCreateParams TButton::CreateParams() const {
    return {L"Button", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0};
}

void TButton::Click() {
    if (OnClick)
        OnClick(this);
}

void TButton::Notify(WORD code) {
    if (code == BN_CLICKED)
        Click();
}

} // namespace forms
