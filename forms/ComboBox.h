// An editable drop-down list with auto-completion: each typed character completes the text to
// the first item that begins with what was typed, the completed tail selected.
#pragma once

#include "Control.h"

#include <string>
#include <vector>

namespace forms {

class TComboBox : public TControl {
public:
    std::vector<std::string> Items; // Shift-JIS

    bool TabStop() const override { return true; }
    // The edit field, where the caret and the typed text live.
    HWND EditHandle() const { return edit_.Handle(); }
    int ItemIndex() const;

protected:
    TCreateParams CreateParams() const override;
    void HandleCreated() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The edit field's typing: a character completes to an item, Backspace clears the list
    // selection.
    class TEditField : public TWindow {
    public:
        explicit TEditField(TComboBox& combo) : combo_(combo) {}
        using TWindow::Attach;

    protected:
        LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        TComboBox& combo_;
    };

    // Eight rows of the font in the drop-down list.
    void FitDropDown();
    bool Complete(wchar_t typed);
    void ClearListSelection();

    TEditField edit_{*this};
};

} // namespace forms
