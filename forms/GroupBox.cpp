#include "GroupBox.h"

#include "Text.h"

namespace forms {

TControl::TCreateParams TGroupBox::CreateParams() const {
    return {OwnWindowClass(L"TGroupBox"), WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
}

void TGroupBox::Paint(HDC dc, const RECT& client) {
    PaintBackground(dc, client);
    TEXTMETRICW metrics;
    ::GetTextMetricsW(dc, &metrics);
    // The frame runs through the middle of the caption's line.
    RECT frame = client;
    frame.top = metrics.tmHeight / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = Wide(Text());
    if (caption.empty())
        return;
    SIZE extent;
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const RECT label{8, 0, 8 + extent.cx + 2, metrics.tmHeight};
    PaintBackground(dc, label);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    ::TextOutW(dc, 9, 0, caption.c_str(), static_cast<int>(caption.size()));
}

} // namespace forms
