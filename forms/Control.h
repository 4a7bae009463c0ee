// A windowed control: its place in the parent chain, geometry, texts, state, font, hint settings
// and tab order, and the window that shows it.
#pragma once

#include "Component.h"
#include "Font.h"
#include "Window.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TForm;

class TControl : public TComponent {
public:
    TControl* AsControl() override { return this; }
    // The control as a form, or none when it is not one.
    virtual TForm* AsForm() { return nullptr; }
    // The window goes before the font it uses.
    ~TControl() override { DestroyHandle(); }

    // Parent chain.
    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Children() const { return children_; }
    // The children in tab order.
    std::vector<TControl*> TabOrdered() const;

    // The window (Handle()). Creating it creates the children's windows too.
    void CreateHandle();
    // The control whose window is `window` or, failing that, the nearest ancestor window's.
    static TControl* FromHandle(HWND window);

    // Geometry, in pixels of the parent's client area.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    // Scales position, size and an own font by m/d, for a screen other than the design's. The
    // design's values are kept at the first scaling and every scaling starts from them, so
    // scaling back and forth adds up no rounding.
    void ScaleBy(int m, int d);
    // The same for the children only.
    void ScaleChildren(int m, int d);
    // Makes the fonts again from their settings, after a scaling changed them, and gives them to
    // the windows, the children's included; a font goes only once no window uses it.
    void RefreshFonts();

    enum TAlign { alNone, alClient };
    // alClient: the control fills its parent's client area and follows its resizing (a form
    // definition offers it for a panel).
    void SetAlign(TAlign align) { fillsParent_ = align == alClient; }
    bool FillsParent() const { return fillsParent_; }

    // The caption or edit text, as Shift-JIS. Setting the text it already has does nothing.
    std::string Text() const;
    void SetText(const std::string& text);
    // The same for a wide text, one with characters that Shift-JIS may lack (the region's own);
    // it is kept as Shift-JIS only for a window not yet made.
    void SetText(const std::wstring& text);

    bool Enabled() const { return enabled_; }
    // Does nothing when the state does not change. Disabling the control that holds the focus
    // moves the focus to its form, so no other control takes it.
    void SetEnabled(bool enabled);
    // Whether the window shows with its parent; set before the window exists.
    void SetVisible(bool visible) { visible_ = visible; }

    // Hints: the control's own setting, or its parent's while ParentShowHint is set.
    std::string Hint;
    bool ShowHint() const;
    // Sets the control's own setting, which is in force from then on.
    void SetShowHint(bool show);
    void SetParentShowHint(bool fromParent) { parentShowHint_ = fromParent; }
    // The nearest non-empty hint up the parent chain.
    std::string EffectiveHint() const;

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    virtual bool TabStop() const { return false; }
    // Whether Tab may move the focus here now.
    bool CanFocus() const;
    // The form at the top of the parent chain, or none when the chain's top is not a form.
    TForm* OwnerForm();
    // The window itself takes the focus, so no control inside it shows a focus mark.
    virtual void FocusSelf() { ::SetFocus(Handle()); }

    // The font in force: the control's own, or its parent's while ParentFont is set.
    const TFont& Font() const;
    HFONT FontHandle() const;
    // Each gives the control its own font, in place of its parent's; set before the window
    // exists.
    void SetFontName(const std::string& name);
    void SetFontHeight(int height);
    void SetFontCharset(BYTE charset);
    void SetParentFont(bool fromParent) { parentFont_ = fromParent; }

    TNotifyEvent OnClick;

protected:
    struct TCreateParams {
        const wchar_t* ClassName;
        DWORD Style;
        DWORD ExStyle;
    };
    virtual TCreateParams CreateParams() const = 0;
    // Called once the window exists, before the children's windows are created.
    virtual void HandleCreated() {}
    // Routes child notifications and defers to the window's own class.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A notification (WM_COMMAND code) sent about this control's window.
    virtual void Notify(WORD) {}
    // The colours of a static window, asked of its parent (WM_CTLCOLORSTATIC): sets the text's
    // into `dc` and answers the background's brush; none leaves them to the parent's class.
    virtual HBRUSH Colors(HDC) { return nullptr; }
    // Fills the area with the button face.
    void PaintBackground(HDC dc, const RECT& area) const;
    // The design's font height, kept at the first scaling.
    int DesignFontHeight();
    // Scales position and size alone by m/d, from the design's.
    void ScaleBounds(int m, int d);
    // The text as given before the window existed.
    const std::string& StoredText() const { return text_; }

    TFont ownFont_;
    bool parentFont_ = true;

private:
    virtual HWND ParentWindow() const;
    void ApplyFont();
    // The control at the top of the parent chain.
    TControl* TopControl();
    void KeepDesign();

    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string text_;
    bool enabled_ = true;
    bool visible_ = true;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool fillsParent_ = false;
    int tabOrder_ = -1;
    struct TDesign {
        bool Kept = false;
        int Left, Top, Width, Height, FontHeight;
    } design_;
    TGdiFont gdiFont_;
};

// A control of ours that paints its whole client area itself.
class TPaintedControl : public TControl {
protected:
    virtual void Paint(HDC dc, const RECT& client) = 0;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Registers a window class of ours (once) painted on the button face.
const wchar_t* OwnWindowClass(const wchar_t* name, HICON icon = nullptr);

} // namespace forms
