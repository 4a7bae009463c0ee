#include "Label.h"

#include "Text.h"

namespace forms {

TControl::TWindowSpec TLabel::Spec() const {
    return {OwnWindowClass(L"TLabel"), WS_CHILD, 0};
}

void TLabel::HandleCreated() {
    FitToText();
}

void TLabel::FitToText() {
    const std::wstring caption = Wide(Text());
    const HDC dc = ::GetDC(Handle());
    const HGDIOBJ oldFont = ::SelectObject(dc, FontHandle());
    RECT extent{0, 0, 0, 0};
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
                DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(Handle(), dc);
    SetBounds(Left(), Top(), extent.right, extent.bottom);
}

LRESULT TLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(Handle(), &ps);
        RECT area;
        ::GetClientRect(Handle(), &area);
        PaintBackground(dc, area);
        const HGDIOBJ oldFont = ::SelectObject(dc, FontHandle());
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        const std::wstring caption = Wide(Text());
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
                    DT_NOPREFIX | DT_SINGLELINE);
        ::SelectObject(dc, oldFont);
        ::EndPaint(Handle(), &ps);
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = TControl::HandleMessage(message, wParam, lParam);
        FitToText();
        ::InvalidateRect(Handle(), nullptr, TRUE);
        return result;
    }
    default:
        return TControl::HandleMessage(message, wParam, lParam);
    }
}

} // namespace forms
