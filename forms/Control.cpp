#include "Control.h"
#include "Gdi.h"

#include "ErrorReport.h"
#include "Form.h"
#include "Text.h"

#include <commctrl.h>

#include <algorithm>

namespace forms {

namespace {
constexpr UINT_PTR SubclassId = 1;
// Names the control a window belongs to.
constexpr const wchar_t* ControlProperty = L"Quorvandel.Control";
} // namespace

const wchar_t* OwnWindowClass(const wchar_t* name, HICON icon) {
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (::GetClassInfoExW(module, name, &wc))
        return name;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = module;
    wc.hIcon = icon;
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    ::RegisterClassExW(&wc);
    return name;
}

TControl::~TControl() {
    if (handle_ != nullptr) {
        ::RemoveWindowSubclass(handle_, &WindowProc, SubclassId);
        ::RemovePropW(handle_, ControlProperty);
        ::DestroyWindow(handle_);
    }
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
    handle_ = ::CreateWindowExW(params.ExStyle, params.ClassName, Wide(text_).c_str(), style, left_,
                                top_, width_, height_, ParentWindow(), nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr)
        throw rtl::EOutOfResources("ウィンドウを作成できません");
    ::SetPropW(handle_, ControlProperty, this);
    Subclass(handle_);
    ApplyFont();
    HandleCreated();
    for (TControl* child : children_)
        child->CreateHandle();
}

void TControl::Subclass(HWND window) {
    ::SetWindowSubclass(window, &WindowProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

TControl* TControl::FromHandle(HWND window) {
    for (; window != nullptr; window = ::GetParent(window))
        if (auto* control = static_cast<TControl*>(::GetPropW(window, ControlProperty)))
            return control;
    return nullptr;
}

LRESULT CALLBACK TControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
    auto* control = reinterpret_cast<TControl*>(data);
    if (window != control->handle_)
        return ::DefSubclassProc(window, message, wParam, lParam);
    try {
        return control->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ReportCurrentException();
        return 0;
    }
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam != 0) {
        if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child != this) {
            child->Notify(HIWORD(wParam));
            return 0;
        }
    }
    return Default(message, wParam, lParam);
}

LRESULT TControl::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefSubclassProc(handle_, message, wParam, lParam);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (handle_ != nullptr)
        ::MoveWindow(handle_, left, top, width, height, TRUE);
}

void TControl::ScaleBy(int m, int d) {
    SetBounds(::MulDiv(left_, m, d), ::MulDiv(top_, m, d), ::MulDiv(width_, m, d),
              ::MulDiv(height_, m, d));
    if (!parentFont_)
        ownFont_.Height = ::MulDiv(ownFont_.Height, m, d);
    for (TControl* child : children_)
        child->ScaleBy(m, d);
}

std::wstring TControl::ShownText() const {
    std::wstring wide(static_cast<std::size_t>(::GetWindowTextLengthW(handle_)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        ::GetWindowTextW(handle_, wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string TControl::Text() const {
    if (handle_ == nullptr)
        return text_;
    return Narrow(ShownText());
}

void TControl::SetText(const std::string& text) {
    if (text == Text())
        return;
    text_ = text;
    if (handle_ != nullptr)
        ::SetWindowTextW(handle_, Wide(text).c_str());
}

void TControl::SetText(std::u16string_view text) {
    const std::wstring wide(text.begin(), text.end());
    if (handle_ != nullptr && wide == ShownText())
        return;
    text_ = Narrow(wide);
    if (handle_ != nullptr)
        ::SetWindowTextW(handle_, wide.c_str());
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (handle_ == nullptr)
        return;
    if (!enabled) {
        const HWND focus = ::GetFocus();
        if (focus != nullptr && (focus == handle_ || ::IsChild(handle_, focus)))
            if (TForm* form = OwnerForm())
                form->FocusSelf();
    }
    ::EnableWindow(handle_, enabled ? TRUE : FALSE);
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
    if (gdiFont_)
        return gdiFont_->Get();
    return parent_ != nullptr ? parent_->FontHandle() : nullptr;
}

void TControl::ApplyFont() {
    if (!parentFont_ || parent_ == nullptr)
        gdiFont_ = Font().Create();
    ::SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

TForm* TControl::OwnerForm() {
    TControl* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return dynamic_cast<TForm*>(top);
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

bool TControl::SetProperty(std::string_view name, const TValue& value, TForm& form) {
    if (name == "Left")
        left_ = IntegerValue(value);
    else if (name == "Top")
        top_ = IntegerValue(value);
    else if (name == "Width")
        width_ = IntegerValue(value);
    else if (name == "Height")
        height_ = IntegerValue(value);
    else if (name == "Caption" || name == "Text")
        text_ = TextValue(value);
    else if (name == "Hint")
        Hint = TextValue(value);
    else if (name == "ShowHint")
        showHint_ = BooleanValue(value);
    else if (name == "ParentShowHint")
        parentShowHint_ = BooleanValue(value);
    else if (name == "ParentFont")
        parentFont_ = BooleanValue(value);
    else if (name == "TabOrder")
        tabOrder_ = IntegerValue(value);
    else if (name == "Visible")
        visible_ = BooleanValue(value);
    else if (name == "Enabled")
        enabled_ = BooleanValue(value);
    else if (name == "OnClick")
        OnClick = form.FindMethod(IdentifierValue(value));
    else if (ownFont_.SetProperty(name, value))
        parentFont_ = false;
    else
        return TComponent::SetProperty(name, value, form);
    return true;
}

} // namespace forms
