#include "Label.h"
#include "Handles.h"

#include "Text.h"

namespace forms {

TControl::TCreateParams TLabel::CreateParams() const {
    return {OwnWindowClass(L"TLabel"), WS_CHILD, 0};
}

void TLabel::FitToText() {
    const std::wstring caption = Wide(Text());
    RECT extent{0, 0, 0, 0};
    {
        const TWindowDC dc(Handle());
        const TFontSelected font(dc.Get(), FontHandle());
        ::DrawTextW(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent,
                    DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    }
    SetBounds(Left(), Top(), extent.right, extent.bottom);
}

void TLabel::Paint(HDC dc, const RECT& client) {
    PaintBackground(dc, client);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring caption = Wide(Text());
    RECT area = client;
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
                DT_NOPREFIX | DT_SINGLELINE);
}

LRESULT TLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TPaintedControl::HandleMessage(message, wParam, lParam);
    // A new text or font: the label fits it.
    if (message == WM_SETTEXT || message == WM_SETFONT) {
        FitToText();
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return result;
}

} // namespace forms
