#include "Control.h"

#include "Handles.h"
#include "Text.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace forms {

const wchar_t* OwnWindowClass(const wchar_t* name, HICON icon) {
    return RegisterWindowClass(
        {name, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), icon});
}

void TControl::SetParent(TControl* parent) {
    parent_ = parent;
    parent->children_.push_back(this);
}

std::vector<TControl*> TControl::TabOrdered() const {
    std::vector<TControl*> ordered;
    for (TControl* child : children_) {
        if (child->tabOrder_ < 0)
            continue;
        // After every control of the same or a lower order: equal orders keep creation order.
        const auto at = std::upper_bound(
            ordered.begin(), ordered.end(), child->tabOrder_,
            [](int order, const TControl* other) { return order < other->tabOrder_; });
        ordered.insert(at, child);
    }
    return ordered;
}

HWND TControl::ParentWindow() const {
    return parent_->Handle();
}

void TControl::CreateHandle() {
    const TCreateParams params = CreateParams();
    DWORD style = params.Style | WS_CLIPSIBLINGS;
    // A top-level window stays hidden until it is shown; a child shows with its parent.
    if (visible_ && (params.Style & WS_CHILD) != 0)
        style |= WS_VISIBLE;
    if (!enabled_)
        style |= WS_DISABLED;
    const std::wstring text = Wide(text_);
    if (CreateWindowHandle({.ClassName = params.ClassName,
                            .Text = text.c_str(),
                            .Style = style,
                            .ExStyle = params.ExStyle,
                            .Left = left_,
                            .Top = top_,
                            .Width = width_,
                            .Height = height_,
                            .Parent = ParentWindow()}) == nullptr)
        throw rtl::EOutOfResources("ウィンドウを作成できません");
    ApplyFont();
    HandleCreated();
    for (TControl* child : children_)
        child->CreateHandle();
}

TControl* TControl::FromHandle(HWND window) {
    for (; window != nullptr; window = ::GetParent(window))
        if (TWindow* object = TWindow::FromHandle(window))
            if (TControl* control = object->AsControl())
                return control;
    return nullptr;
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A child's notifications and its questions about colours go to the child's own object.
    if ((message == WM_COMMAND || message == WM_CTLCOLORSTATIC) && lParam != 0) {
        TControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
        if (child != nullptr && child != this) {
            if (message == WM_COMMAND) {
                child->Notify(HIWORD(wParam));
                return 0;
            }
            if (const HBRUSH brush = child->Colors(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
    }
    // The system tells the form alone of new colours; common controls keep colours of their own
    // and learn of them only from their parent.
    if (message == WM_SYSCOLORCHANGE)
        for (TControl* child : children_)
            ::SendMessageW(child->Handle(), message, wParam, lParam);
    return Default(message, wParam, lParam);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (Handle() != nullptr)
        ::MoveWindow(Handle(), left, top, width, height, TRUE);
}

void TControl::KeepDesign() {
    if (!design_.Kept)
        design_ = {true, left_, top_, width_, height_, ownFont_.Height};
}

int TControl::DesignFontHeight() {
    KeepDesign();
    return design_.FontHeight;
}

void TControl::ScaleBounds(int m, int d) {
    KeepDesign();
    SetBounds(::MulDiv(design_.Left, m, d), ::MulDiv(design_.Top, m, d),
              ::MulDiv(design_.Width, m, d), ::MulDiv(design_.Height, m, d));
}

void TControl::ScaleBy(int m, int d) {
    ScaleBounds(m, d);
    if (!parentFont_)
        ownFont_.Height = ::MulDiv(design_.FontHeight, m, d);
    ScaleChildren(m, d);
}

void TControl::ScaleChildren(int m, int d) {
    for (TControl* child : children_)
        child->ScaleBy(m, d);
}

void TControl::RefreshFonts() {
    // Kept until the children, which may use it, have theirs.
    const TGdiFont previous = std::move(gdiFont_);
    ApplyFont();
    for (TControl* child : children_)
        child->RefreshFonts();
}

std::string TControl::Text() const {
    if (Handle() == nullptr)
        return text_;
    return Narrow(WindowText(Handle()));
}

void TControl::SetText(const std::string& text) {
    if (text == Text())
        return;
    text_ = text;
    if (Handle() != nullptr)
        ::SetWindowTextW(Handle(), Wide(text).c_str());
}

void TControl::SetText(const std::wstring& text) {
    if (Handle() != nullptr && text == WindowText(Handle()))
        return;
    text_ = Narrow(text);
    if (Handle() != nullptr)
        ::SetWindowTextW(Handle(), text.c_str());
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (Handle() == nullptr)
        return;
    if (!enabled) {
        const HWND focus = ::GetFocus();
        if (focus != nullptr && (focus == Handle() || ::IsChild(Handle(), focus)))
            TopControl()->FocusSelf();
    }
    ::EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

bool TControl::ShowHint() const {
    if (parentShowHint_ && parent_ != nullptr)
        return parent_->ShowHint();
    return showHint_;
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
}

std::string TControl::EffectiveHint() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_)
        if (!c->Hint.empty())
            return c->Hint;
    return {};
}

bool TControl::CanFocus() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_)
        if (!c->enabled_ || !c->visible_)
            return false;
    return TabStop();
}

const TFont& TControl::Font() const {
    if (parentFont_ && parent_ != nullptr)
        return parent_->Font();
    return ownFont_;
}

HFONT TControl::FontHandle() const {
    if (gdiFont_.Get() != nullptr)
        return gdiFont_.Get();
    return parent_ != nullptr ? parent_->FontHandle() : nullptr;
}

void TControl::SetFontName(const std::string& name) {
    ownFont_.Name = name;
    parentFont_ = false;
}

void TControl::SetFontHeight(int height) {
    ownFont_.Height = height;
    parentFont_ = false;
}

void TControl::SetFontCharset(BYTE charset) {
    ownFont_.Charset = charset;
    parentFont_ = false;
}

void TControl::ApplyFont() {
    if (!parentFont_ || parent_ == nullptr)
        gdiFont_ = Font().Create();
    ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

TControl* TControl::TopControl() {
    TControl* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return top;
}

TForm* TControl::OwnerForm() {
    return TopControl()->AsForm();
}

LRESULT TPaintedControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return TControl::HandleMessage(message, wParam, lParam);
    const TPaintDC dc(Handle());
    RECT client;
    ::GetClientRect(Handle(), &client);
    const TFontSelected font(dc.Get(), FontHandle());
    Paint(dc.Get(), client);
    return 0;
}

void TControl::PaintBackground(HDC dc, const RECT& area) const {
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace forms
