#include "ComboBox.h"

#include "Text.h"

#include <commctrl.h>

namespace forms {

namespace {

constexpr int VisibleRows = 8;
// The drop-down list's own border line, above and below its rows.
constexpr int ListBorderLines = 2;

bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix) {
    if (text.size() < prefix.size())
        return false;
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(),
                            static_cast<int>(prefix.size()), prefix.c_str(),
                            static_cast<int>(prefix.size())) == CSTR_EQUAL;
}

} // namespace

TControl::TCreateParams TComboBox::CreateParams() const {
    return {L"ComboBox", WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
}

void TComboBox::HandleCreated() {
    for (const std::string& item : Items)
        ::SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    ::SetWindowTextW(Handle(), Wide(StoredText()).c_str());
    ::SendMessageW(Handle(), CB_SETMINVISIBLE, VisibleRows, 0);
    FitDropDown();

    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(Handle(), &info);
    edit_.Attach(info.hwndItem);
    // Two digits must show whole in a narrow picker, so the field keeps no margins of its own.
    ::SendMessageW(EditHandle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
}

void TComboBox::FitDropDown() {
    // Asked of the control directly (CB_SETMINVISIBLE), and given as the window's dropped height
    // for controls that do not take the request.
    const auto field = ::SendMessageW(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const auto row = ::SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0);
    ::SetWindowPos(Handle(), nullptr, 0, 0, Width(),
                   static_cast<int>(field + VisibleRows * row + ListBorderLines +
                                    2 * ::GetSystemMetrics(SM_CYEDGE)),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TControl::HandleMessage(message, wParam, lParam);
    // A scaled font after a change of resolution: the rows follow it.
    if (message == WM_SETFONT && EditHandle() != nullptr)
        FitDropDown();
    return result;
}

int TComboBox::ItemIndex() const {
    return static_cast<int>(::SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

bool TComboBox::Complete(wchar_t typed) {
    const std::wstring text = WindowText(EditHandle());
    DWORD start = 0, end = 0;
    ::SendMessageW(EditHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    // What the user has typed so far: the text before the selection, or all of it.
    std::wstring prefix = start != end ? text.substr(0, start) : text;
    prefix += typed;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (StartsWithIgnoringCase(Wide(Items[i]), prefix)) {
            ::SendMessageW(Handle(), CB_SETCURSEL, i, 0);
            ::SendMessageW(EditHandle(), EM_SETSEL, prefix.size(), -1);
            return true;
        }
    }
    return false;
}

void TComboBox::ClearListSelection() {
    if (ItemIndex() < 0)
        return;
    // Clearing the list selection empties the edit field; the typed text must stay.
    const std::wstring text = WindowText(EditHandle());
    DWORD start = 0, end = 0;
    ::SendMessageW(EditHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    ::SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::SetWindowTextW(EditHandle(), text.c_str());
    ::SendMessageW(EditHandle(), EM_SETSEL, start, end);
}

LRESULT TComboBox::TEditField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        const auto typed = static_cast<wchar_t>(wParam);
        if (typed == VK_BACK)
            combo_.ClearListSelection();
        else if (typed >= L' ' && typed != 0x7F && combo_.Complete(typed))
            return 0;
    }
    return Default(message, wParam, lParam);
}

} // namespace forms
