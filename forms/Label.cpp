#include "Label.h"
#include "Handles.h"

#include "Text.h"

namespace forms {

TControl::TCreateParams TLabel::CreateParams() const {
    // One line, with "&" shown as it is.
    return {L"Static", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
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

HBRUSH TLabel::Colors(HDC dc) {
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT TLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TControl::HandleMessage(message, wParam, lParam);
    // A new text or font: the label fits it.
    if (message == WM_SETTEXT || message == WM_SETFONT) {
        FitToText();
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return result;
}

} // namespace forms
