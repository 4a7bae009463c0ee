#include "Panel.h"

namespace forms {

bool TPanel::SetProperty(std::string_view name, const TValue& value, TForm& form) {
    if (name == "Align") {
        const std::string& align = IdentifierValue(value);
        if (align != "alClient" && align != "alNone")
            throw EFormDefinitionError("unsupported alignment " + align);
        fillsParent_ = align == "alClient";
    } else if (name == "BevelOuter") {
        if (IdentifierValue(value) != "bvRaised")
            throw EFormDefinitionError("only a raised bevel is supported");
    } else
        return TControl::SetProperty(name, value, form);
    return true;
}

TControl::TCreateParams TPanel::CreateParams() const {
    return {OwnWindowClass(L"TPanel"), WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT area;
        ::GetClientRect(Handle(), &area);
        const HDC dc = reinterpret_cast<HDC>(wParam);
        PaintBackground(dc, area);
        ::DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
        return 1;
    }
    if (message == WM_SIZE)
        ::InvalidateRect(Handle(), nullptr, TRUE);
    return TControl::HandleMessage(message, wParam, lParam);
}

} // namespace forms
