// Typing into a picker completes to the first list entry that begins with what was typed.
#include "forms/Text.h"
#include "support/FormFixture.h"

namespace {

using TAutoCompleteTest = TFormFixture;

struct TSelection {
    DWORD start = 0, end = 0;
};

TSelection SelectionOf(HWND edit) {
    TSelection s;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s.start),
                   reinterpret_cast<LPARAM>(&s.end));
    return s;
}

struct TCase {
    bool hour;           // the hour picker, else the minute picker
    const wchar_t* keys; // typed into an empty field; \b is Backspace
    const wchar_t* text;
    DWORD selStart, selEnd;
    int itemIndex;
};

const TCase cases[] = {
    {true, L"1", L"10", 1, 2, 10},  // completed, the tail selected
    {true, L"15", L"15", 2, 2, 15}, // the prefix is the text before the selection
    {true, L"0", L"00", 1, 2, 0},
    {true, L"7", L"7", 1, 1, -1},    // begins no entry: typed unchanged
    {true, L"24", L"24", 2, 2, -1},  // the typed 4 replaces the selected tail
    {true, L"1\b", L"1", 1, 1, -1},  // Backspace removes the selected tail
    {true, L"15\b", L"1", 1, 1, -1}, // or the character before the caret
    {true, L"a", L"a", 1, 1, -1},
    {false, L"5", L"50", 1, 2, 50},
    {false, L"59", L"59", 2, 2, 59},
    {false, L"6", L"6", 1, 1, -1},
};

TEST_F(TAutoCompleteTest, TypingCompletesToTheFirstMatchingEntry) {
    for (const auto& c : cases) {
        forms::TComboBox* combo = c.hour ? Form().ComboBox1 : Form().ComboBox2;
        combo->SetEnabled(true);
        ::SetFocus(combo->Handle());
        ::SendMessageW(combo->Handle(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SetWindowTextW(combo->EditHandle(), L"");
        Pump();
        TypeText(c.keys);
        EXPECT_EQ(win32test::WindowText(combo->EditHandle()), c.text) << c.keys;
        const TSelection selection = SelectionOf(combo->EditHandle());
        EXPECT_EQ(selection.start, c.selStart) << c.keys;
        EXPECT_EQ(selection.end, c.selEnd) << c.keys;
        EXPECT_EQ(combo->ItemIndex(), c.itemIndex) << c.keys;
        EXPECT_EQ(combo->Text(), forms::Narrow(c.text)) << c.keys;
    }
}

// What the field holds when a digit is typed: with nothing selected (after a click into it) the
// whole text and the digit are matched, and a digit that begins no entry with it goes in at the
// caret; the guide tells users to clear the field first for this reason.
struct TFilledCase {
    const wchar_t* before;
    DWORD selStart, selEnd;
    const wchar_t* typed;
    const wchar_t* text;
    int itemIndex;
};

const TFilledCase filledCases[] = {
    {L"12", 2, 2, L"1", L"121", -1}, // caret at the end: "121" begins no entry
    {L"12", 0, 0, L"1", L"112", -1}, // caret at the start: in at the caret
    {L"1", 1, 1, L"5", L"15", 15},   // "15" begins an entry: completed
    {L"12", 0, 2, L"1", L"10", 10},  // all selected: as into an empty field
};

TEST_F(TAutoCompleteTest, TypingIntoAFilledFieldMatchesAllOfItWhenNothingIsSelected) {
    forms::TComboBox* combo = Form().ComboBox1;
    combo->SetEnabled(true);
    ::SetFocus(combo->Handle());
    for (const auto& c : filledCases) {
        ::SendMessageW(combo->Handle(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SetWindowTextW(combo->EditHandle(), c.before);
        ::SendMessageW(combo->EditHandle(), EM_SETSEL, c.selStart, c.selEnd);
        Pump();
        TypeText(c.typed);
        EXPECT_EQ(win32test::WindowText(combo->EditHandle()), c.text)
            << c.before << " then " << c.typed;
        EXPECT_EQ(combo->ItemIndex(), c.itemIndex) << c.before << " then " << c.typed;
    }
}

// Tab into a picker selects all of its text, so that a typed digit starts it afresh.
TEST_F(TAutoCompleteTest, TabIntoAPickerSelectsItsText) {
    Form().ComboBox1->SetEnabled(true);
    Form().ComboBox2->SetEnabled(true);
    Form().ComboBox2->SetText("45");
    ::SetFocus(Form().ComboBox1->Handle());
    Pump();
    PressKey(VK_TAB);
    ASSERT_EQ(::GetFocus(), Form().ComboBox2->EditHandle());
    const TSelection selection = SelectionOf(Form().ComboBox2->EditHandle());
    EXPECT_EQ(selection.start, 0u);
    EXPECT_EQ(selection.end, 2u);
    TypeText(L"1");
    EXPECT_EQ(win32test::WindowText(Form().ComboBox2->EditHandle()), L"10");
}

TEST_F(TAutoCompleteTest, MatchingIgnoresCase) {
    forms::TComboBox& combo = *Form().ComboBox2;
    combo.Items.push_back("Abc");
    ::SendMessageW(combo.Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Abc"));
    ::SetFocus(combo.Handle());
    ::SetWindowTextW(combo.EditHandle(), L"");
    Pump();
    TypeText(L"aB");
    EXPECT_EQ(win32test::WindowText(combo.EditHandle()), L"Abc");
    const TSelection selection = SelectionOf(combo.EditHandle());
    EXPECT_EQ(selection.start, 2u);
    EXPECT_EQ(selection.end, 3u);
}

TEST_F(TAutoCompleteTest, PickingAnEntryPutsItInTheFieldAtOnce) {
    forms::TComboBox& combo = *Form().ComboBox1;
    ::SetFocus(combo.Handle());
    ::SendMessageW(combo.Handle(), CB_SETCURSEL, 3, 0);
    Pump();
    PressKey(VK_DOWN);
    EXPECT_EQ(win32test::WindowText(combo.EditHandle()), L"04");
    EXPECT_EQ(combo.ItemIndex(), 4);
}

TEST_F(TAutoCompleteTest, SettingTheTextLeavesTheListSelectionAlone) {
    forms::TComboBox& combo = *Form().ComboBox1;
    ::SendMessageW(combo.Handle(), CB_SETCURSEL, 5, 0);
    combo.SetText("17");
    EXPECT_EQ(combo.Text(), "17");
    EXPECT_EQ(combo.ItemIndex(), 5);
}

TEST_F(TAutoCompleteTest, TheDropDownShowsEightRows) {
    forms::TComboBox& combo = *Form().ComboBox1;
    ::SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(combo.Handle(), &info);
    RECT list;
    ::GetClientRect(info.hwndList, &list);
    const auto row = ::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(list.bottom / row, 8);
    ::SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
}

} // namespace
