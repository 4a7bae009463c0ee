// Keyboard focus: where it starts, how Tab moves it and shows it, and that Enter and Esc press
// nothing.
#include "support/FormFixture.h"
#include "support/win32/UiState.h"

namespace {

using TFocusTest = TFormFixture;

forms::TControl* Focused() {
    return forms::TControl::FromHandle(::GetFocus());
}

TEST_F(TFocusTest, TabWalksTheEnabledControlsInTabOrder) {
    Form().Button2->SetEnabled(true);
    Form().ComboBox1->SetEnabled(true);
    ::SetFocus(Form().ComboBox1->Handle());
    Pump();
    forms::TControl* const forward[] = {Form().ComboBox2, Form().Button1, Form().Button2,
                                        Form().ComboBox1};
    for (forms::TControl* expected : forward) {
        PressKey(VK_TAB);
        EXPECT_EQ(Focused(), expected) << expected->Name;
    }
    forms::TControl* const backward[] = {Form().Button2, Form().Button1, Form().ComboBox2};
    for (forms::TControl* expected : backward) {
        PressKey(VK_TAB, true);
        EXPECT_EQ(Focused(), expected) << expected->Name;
    }
}

// Windows hides the focus marks until the keyboard is used, and Tab, as the dialog manager handles
// it, shows them: after Tab or Shift+Tab the focused control answers WM_QUERYUISTATE without
// UISF_HIDEFOCUS.
TEST_F(TFocusTest, TabAndShiftTabShowTheFocusMarksThatWindowsHid) {
    const win32test::TUiState windows(Form().Handle());
    struct TCase {
        const char* keys;
        bool shift;
    };
    for (const TCase& c : {TCase{"Tab", false}, TCase{"Shift+Tab", true}}) {
        ::SendMessageW(Form().Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
        const HWND before = ::GetFocus();
        ASSERT_NE(::SendMessageW(before, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0) << c.keys;
        PressKey(VK_TAB, c.shift);
        const HWND focus = ::GetFocus();
        ASSERT_NE(focus, before) << c.keys;
        EXPECT_EQ(::SendMessageW(focus, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0) << c.keys;
    }
}

TEST_F(TFocusTest, TabPassesOverDisabledControlsAndNeverReachesButton3) {
    Form().Button2->SetEnabled(true);
    Form().ComboBox2->SetEnabled(false);
    ::SetFocus(Form().ComboBox1->Handle());
    Pump();
    for (int i = 0; i < 6; ++i) {
        PressKey(VK_TAB);
        EXPECT_NE(Focused(), Form().ComboBox2);
        EXPECT_NE(Focused(), Form().Button3);
    }
}

TEST_F(TFocusTest, DisablingTheFocusedControlLeavesTheFocusOnTheWindow) {
    Form().Button2->SetEnabled(true);
    ::SetFocus(Form().Button1->Handle());
    Pump();
    Form().Button1->SetEnabled(false);
    EXPECT_EQ(::GetFocus(), Form().Handle());
    // Enabling never gives the focus back.
    Form().Button1->SetEnabled(true);
    EXPECT_EQ(::GetFocus(), Form().Handle());
    // The first Tab goes to the first enabled control in tab order.
    Form().ComboBox1->SetEnabled(false);
    Form().ComboBox2->SetEnabled(false);
    PressKey(VK_TAB);
    EXPECT_EQ(Focused(), Form().Button1);
}

TEST_F(TFocusTest, ActivationFocusesTheFirstEnabledControlWhenNoneHasTheFocus) {
    // At the first activation that is the hour picker.
    EXPECT_EQ(Focused(), Form().ComboBox1) << (Focused() ? Focused()->Name : "none");
    Form().Button2->SetEnabled(true);
    Form().ComboBox1->SetEnabled(false);
    Form().ComboBox2->SetEnabled(false);
    Form().Button1->SetEnabled(false);
    ASSERT_EQ(::GetFocus(), Form().Handle());
    // Another window takes the activation and gives it back.
    const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                         50, nullptr, nullptr, nullptr, nullptr);
    ::SetActiveWindow(other);
    Pump();
    ::SetActiveWindow(Form().Handle());
    Pump();
    EXPECT_EQ(Focused(), Form().Button2);
    ::DestroyWindow(other);
}

TEST_F(TFocusTest, EnterAndEscPressNothingWhileSpacePressesTheFocusedButton) {
    struct TClickCounter : forms::TObject {
        int Clicks = 0;
        void Count(forms::TObject*) { ++Clicks; }
    } counter;
    const int& clicks = counter.Clicks;
    Form().Button1->OnClick = {&counter, &TClickCounter::Count};
    ::SetFocus(Form().Button1->Handle());
    Pump();
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(clicks, 0);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&clicks] { return clicks == 1; }));
    // Nor from a picker.
    ::SetFocus(Form().ComboBox1->Handle());
    Pump();
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(clicks, 1);
}

} // namespace
