#include "Form.h"

#include "Dpi.h"
#include "Handles.h"
#include "os/Os.h"

#include <algorithm>
#include <cstdint>

namespace forms {

namespace {

// Asked before WM_DPICHANGED for the window's size at the new resolution (Windows 10 version 1703
// on); the headers define it only for programs that require Windows 10.
constexpr UINT WmGetDpiScaledSize = 0x02E4;

} // namespace

TForm::TForm(std::wstring className) : className_(std::move(className)) {}

// The components go first, while the form's window still exists as their parent.
TForm::~TForm() {
    while (!components_.empty())
        components_.pop_back();
}

void TForm::BindField(std::string_view, std::string_view, TComponent&) {}

TNotifyEvent TForm::FindMethod(std::string_view) {
    return {};
}

TComponent& TForm::Adopt(std::unique_ptr<TComponent> component) {
    components_.push_back(std::move(component));
    return *components_.back();
}

TFont TForm::FontAt(int pixelsPerInch) {
    TFont font = ownFont_;
    font.Height = ::MulDiv(DesignFontHeight(), pixelsPerInch, designPixelsPerInch_);
    return font;
}

int TForm::TextHeightAt(int pixelsPerInch) {
    // At the design's resolution, the design itself.
    if (pixelsPerInch == designPixelsPerInch_)
        return designTextHeight_;
    // Elsewhere that of the scaled font, as measured on the screen: where Windows substitutes
    // the face, it need not follow the resolutions' ratio.
    const TGdiFont font = FontAt(pixelsPerInch).Create();
    TEXTMETRICW metrics;
    const TWindowDC screen(nullptr);
    const TFontSelected selected(screen.Get(), font.Get());
    ::GetTextMetricsW(screen.Get(), &metrics);
    return metrics.tmHeight;
}

void TForm::LayOut(int pixelsPerInch) {
    ownFont_ = FontAt(pixelsPerInch);
    textHeight_ = TextHeightAt(pixelsPerInch);
    pixelsPerInch_ = pixelsPerInch;
    ScaleChildren(textHeight_, designTextHeight_);
}

bool TForm::ScaleProposedSize(int pixelsPerInch, SIZE& size) {
    const auto style = static_cast<std::uint32_t>(::GetWindowLongPtrW(Handle(), GWL_STYLE));
    const auto extendedStyle =
        static_cast<std::uint32_t>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    os::TOs& system = os::Current();
    const auto frameNow = system.GetNonClientSizeForDpi(style, extendedStyle, pixelsPerInch_);
    const auto frameThen = system.GetNonClientSizeForDpi(style, extendedStyle, pixelsPerInch);
    if (!frameNow || !frameThen)
        return false;
    const int textHeight = TextHeightAt(pixelsPerInch);
    size.cx = ::MulDiv(size.cx - frameNow->Width, textHeight, textHeight_) + frameThen->Width;
    size.cy = ::MulDiv(size.cy - frameNow->Height, textHeight, textHeight_) + frameThen->Height;
    return true;
}

void TForm::ScaleTo(int pixelsPerInch) {
    LayOut(pixelsPerInch);
    ScaleBounds(textHeight_, designTextHeight_);
}

SIZE TForm::ScaledOuterSize(int pixelsPerInch, SIZE size) {
    if (!ScaleProposedSize(pixelsPerInch, size)) {
        size.cx = ::MulDiv(size.cx, pixelsPerInch, pixelsPerInch_);
        size.cy = ::MulDiv(size.cy, pixelsPerInch, pixelsPerInch_);
    }
    return size;
}

void TForm::ScaleRestoredSize(int pixelsPerInch) {
    // The restore rectangle is in workspace coordinates: only its size changes, so they need no
    // conversion.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(Handle(), &placement))
        return;
    RECT& normal = placement.rcNormalPosition;
    const SIZE size =
        ScaledOuterSize(pixelsPerInch, {normal.right - normal.left, normal.bottom - normal.top});
    normal.right = normal.left + size.cx;
    normal.bottom = normal.top + size.cy;
    // In the state it has, without activating it, and a hidden window left hidden.
    placement.showCmd = ::IsWindowVisible(Handle()) ? SW_SHOWNA : SW_HIDE;
    RECT now;
    ::GetWindowRect(Handle(), &now);
    ::SetWindowPlacement(Handle(), &placement);
    // The placement also moves a maximised window to its maximised position, which need not be
    // known (Wine then puts it in the screen's corner, off by its borders): it goes back.
    ::SetWindowPos(Handle(), nullptr, now.left, now.top, now.right - now.left, now.bottom - now.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ChangeDpi(int pixelsPerInch, const RECT& suggested) {
    // Windows suggests a rectangle for a maximised or minimised window too; taken, it would leave
    // the window marked maximised at another size.
    const bool keepsState = ::IsZoomed(Handle()) || ::IsIconic(Handle());
    if (pixelsPerInch != pixelsPerInch_) {
        // Before the layout, which changes the resolution the size is scaled from.
        if (keepsState)
            ScaleRestoredSize(pixelsPerInch);
        LayOut(pixelsPerInch);
        // A window that keeps its size gets no WM_SIZE to align them.
        AlignChildren();
        RefreshFonts();
        ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (!keepsState)
        SetBounds(suggested.left, suggested.top, suggested.right - suggested.left,
                  suggested.bottom - suggested.top);
}

TControl::TCreateParams TForm::CreateParams() const {
    return {
        OwnWindowClass(className_.c_str(), ::LoadIconW(::GetModuleHandleW(nullptr), L"MAINICON")),
        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
}

HWND TForm::ParentWindow() const {
    return ownerWindow_;
}

void TForm::Show(int showCommand) {
    // Windows sends no WM_DPICHANGED for a window it creates on a monitor at another scale than
    // the system's (fixed at sign-in), so the window's own resolution is asked for once, before
    // it is first seen.
    if (!shown_) {
        if (const int dpi = WindowDpi(Handle()); dpi != pixelsPerInch_) {
            ScaleTo(dpi);
            RefreshFonts();
        }
    }
    if (!shown_ && centred_) {
        // Centred on the primary screen, rounded toward zero and never above or left of it.
        const int left = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - Width()) / 2);
        const int top = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - Height()) / 2);
        SetBounds(left, top, Width(), Height());
    }
    shown_ = true;
    ::ShowWindow(Handle(), showCommand);
}

TControl* TForm::FocusedControl() const {
    const HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(Handle(), focus))
        return FromHandle(focus);
    return activeControl_;
}

void TForm::FocusSelf() {
    activeControl_ = nullptr;
    ::SetFocus(Handle());
}

std::vector<TControl*> TForm::FocusOrder() const {
    std::vector<TControl*> order;
    auto walk = [&order](const TControl& parent, auto& self) -> void {
        for (TControl* child : parent.TabOrdered()) {
            if (child->CanFocus())
                order.push_back(child);
            self(*child, self);
        }
    };
    walk(*this, walk);
    return order;
}

void TForm::SelectFirst() {
    const auto order = FocusOrder();
    if (order.empty())
        FocusSelf();
    else
        ::SetFocus(order.front()->Handle());
}

void TForm::SelectNext(bool forward) {
    const auto order = FocusOrder();
    if (order.empty())
        return;
    const HWND focus = ::GetFocus();
    TControl* current =
        focus != nullptr && ::IsChild(Handle(), focus) ? FromHandle(focus) : nullptr;
    auto at = std::find(order.begin(), order.end(), current);
    TControl* next;
    if (at == order.end())
        next = forward ? order.front() : order.back();
    else if (forward)
        next = std::next(at) == order.end() ? order.front() : *std::next(at);
    else
        next = at == order.begin() ? order.back() : *std::prev(at);
    ::SetFocus(next->Handle());
}

void TForm::AlignChildren() {
    RECT client;
    ::GetClientRect(Handle(), &client);
    for (TControl* child : Children())
        if (child->FillsParent())
            child->SetBounds(0, 0, client.right, client.bottom);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        if (OnClose) {
            OnClose(this);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && OnMinimize) {
            OnMinimize(this);
            return 0;
        }
        break;
    case WM_SIZE:
        AlignChildren();
        break;
    case WmGetDpiScaledSize:
        // The size the window has (a user may have resized it), with its contents in the ratio
        // they take, the text height's, not the resolutions'; FALSE leaves Windows to scale it by
        // the resolutions.
        return ScaleProposedSize(static_cast<int>(wParam), *reinterpret_cast<SIZE*>(lParam))
                   ? TRUE
                   : FALSE;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && OnActivate)
            OnActivate(this);
        if (LOWORD(wParam) == WA_INACTIVE) {
            activeControl_ = FocusedControl();
            if (OnDeactivate)
                OnDeactivate(this);
        } else if (HIWORD(wParam) == 0) {
            if (activeControl_ != nullptr && activeControl_->CanFocus())
                ::SetFocus(activeControl_->Handle());
            else
                SelectFirst();
            return 0;
        }
        break;
    default:
        break;
    }
    return TControl::HandleMessage(message, wParam, lParam);
}

} // namespace forms
