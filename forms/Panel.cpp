#include "Panel.h"

namespace forms {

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
