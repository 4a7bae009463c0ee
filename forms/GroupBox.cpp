#include "GroupBox.h"

#include "Text.h"

namespace forms {

TControl::TWindowSpec TGroupBox::Spec() const {
    return {OwnWindowClass(L"TGroupBox"), WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
}

void TGroupBox::Paint(HDC dc) {
    RECT area;
    ::GetClientRect(Handle(), &area);
    PaintBackground(dc, area);
    const HGDIOBJ oldFont = ::SelectObject(dc, FontHandle());
    TEXTMETRICW metrics;
    ::GetTextMetricsW(dc, &metrics);
    // The frame runs through the middle of the caption's line.
    RECT frame = area;
    frame.top = metrics.tmHeight / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = Wide(Text());
    if (!caption.empty()) {
        SIZE extent;
        ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        RECT label{8, 0, 8 + extent.cx + 2, metrics.tmHeight};
        PaintBackground(dc, label);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(
            dc, ::GetSysColor(IsWindowEnabled(Handle()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        ::TextOutW(dc, 9, 0, caption.c_str(), static_cast<int>(caption.size()));
    }
    ::SelectObject(dc, oldFont);
}

LRESULT TGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(Handle(), &ps);
        Paint(dc);
        ::EndPaint(Handle(), &ps);
        return 0;
    }
    default:
        return TControl::HandleMessage(message, wParam, lParam);
    }
}

} // namespace forms
