#include "GroupBox.h"

#include "Text.h"

namespace forms {

namespace {

// The caption stands this far from the frame's left end, on a gap in the frame this much wider
// than its text on each side.
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 1;

} // namespace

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
    const RECT gap{CaptionIndent, 0, CaptionIndent + CaptionGap + extent.cx + CaptionGap,
                   metrics.tmHeight};
    PaintBackground(dc, gap);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    ::TextOutW(dc, CaptionIndent + CaptionGap, 0, caption.c_str(),
               static_cast<int>(caption.size()));
}

} // namespace forms
