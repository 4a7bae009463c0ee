// A top-level window made from a form definition. It owns every component the definition
// creates, publishes its fields and handlers by name, keeps the keyboard focus among its controls
// in tab order and opens centred on the primary screen.
#pragma once

#include "Control.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TForm : public TControl {
public:
    // `className` names both the window class and the form definition ("TForm1" reads "TFORM1").
    explicit TForm(std::wstring className);
    ~TForm() override;

    const std::wstring& ClassName() const { return className_; }
    TForm* AsForm() override { return this; }
    // The window that owns the form's window and carries its taskbar button; set before the
    // window is created.
    void SetOwnerWindow(HWND owner) { ownerWindow_ = owner; }

    // What the form publishes to the loader; an unknown handler name finds an empty event.
    // `component` was created as the class the definition names, `className`.
    virtual void BindField(std::string_view name, std::string_view className,
                           TComponent& component);
    virtual TNotifyEvent FindMethod(std::string_view name);
    // Takes ownership of a component the loader created.
    TComponent& Adopt(std::unique_ptr<TComponent> component);

    TNotifyEvent OnCreate;
    // What closing and minimising the window do, when its owner says (the application ends the
    // program, and goes down to its taskbar button).
    TNotifyEvent OnClose;
    TNotifyEvent OnMinimize;
    // Raised whenever the form becomes the active window, and whenever it stops being it.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // Whether the first showing centres the window on the primary screen.
    void SetCentred(bool centred) { centred_ = centred; }
    // The screen the design was made for: its resolution and its text height there.
    void SetDesignPixelsPerInch(int pixelsPerInch) {
        designPixelsPerInch_ = pixelsPerInch_ = pixelsPerInch;
    }
    void SetTextHeight(int textHeight) { designTextHeight_ = textHeight_ = textHeight; }

    // Lays the form out for a screen of `pixelsPerInch` from the design (see LayOut), its own
    // size included, as a load there does.
    void ScaleTo(int pixelsPerInch);
    int TextHeight() const { return textHeight_; }

    // Shows the window with a ShowWindow command; the first time, laid out for the resolution of
    // the monitor it is on, and centred when SetCentred says so.
    void Show(int showCommand);

    // Focus: the control that has it, or had it when the form was last active.
    TControl* FocusedControl() const;
    // Forgets the control that had the focus, too.
    void FocusSelf() override;
    void SelectFirst();
    // Moves the focus to the next (or previous) enabled control in tab order.
    void SelectNext(bool forward);

protected:
    TCreateParams CreateParams() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND ParentWindow() const override;
    std::vector<TControl*> FocusOrder() const;
    void AlignChildren();
    // The form's font for a screen of `pixelsPerInch`: the design's, by the ratio of the
    // resolutions.
    TFont FontAt(int pixelsPerInch);
    // The text height of that font, which the layout scales by.
    int TextHeightAt(int pixelsPerInch);
    // Turns `size`, an outer size that Windows proposes at the form's resolution, into the one to
    // take at `pixelsPerInch`: the client area by the ratio of the text heights, inside the frame
    // of the new resolution. False, and `size` as it was, where Windows cannot tell the frame.
    bool ScaleProposedSize(int pixelsPerInch, SIZE& size);
    // The one way a layout is made for a screen of `pixelsPerInch`, at a load and at a change of
    // monitor alike: the form's font by the ratio of the resolutions, every control's position,
    // size and font from its design values by the ratio of the new text height to the design's.
    void LayOut(int pixelsPerInch);
    // Turns `size`, an outer size at the form's resolution, into the one to have at
    // `pixelsPerInch`: as ScaleProposedSize does, or by the resolutions' ratio where Windows cannot
    // tell the frame.
    SIZE ScaledOuterSize(int pixelsPerInch, SIZE size);
    // The window has moved to a monitor of `pixelsPerInch`: the controls and fonts as a load there
    // would make them, the window at the place and size that Windows suggests. A maximised or
    // minimised window keeps its state and place instead; the size it is restored to is scaled,
    // keeping its top-left.
    void ChangeDpi(int pixelsPerInch, const RECT& suggested);
    void ScaleRestoredSize(int pixelsPerInch);

    std::wstring className_;
    HWND ownerWindow_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    TControl* activeControl_ = nullptr;
    bool centred_ = false;
    bool shown_ = false;
    int designPixelsPerInch_ = 96;
    int designTextHeight_ = 12;
    int pixelsPerInch_ = 96;
    int textHeight_ = 12;
};

} // namespace forms
