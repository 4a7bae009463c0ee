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
    HWND EditHandle() const { return edit_; }
    int ItemIndex() const;

    bool SetProperty(std::string_view name, const TValue& value, TForm& form) override;

protected:
    TCreateParams CreateParams() const override;
    void HandleCreated() override;

private:
    static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
    bool Complete(wchar_t typed);
    void ClearListSelection();

    HWND edit_ = nullptr;
};

} // namespace forms
