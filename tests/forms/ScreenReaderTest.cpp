// What a screen reader finds: each picker, a combo box with no name of its own, is named after the
// nearest visible static window before it in z-order, which must be its label.
#include "support/FormFixture.h"

namespace {

using TScreenReaderTest = TFormFixture;

// The nearest visible window before `window` among its siblings, as a screen reader looks for it.
HWND VisibleBefore(HWND window) {
    HWND before = ::GetWindow(window, GW_HWNDPREV);
    while (before != nullptr && !::IsWindowVisible(before))
        before = ::GetWindow(before, GW_HWNDPREV);
    return before;
}

TEST_F(TScreenReaderTest, EachPickerIsNamedByTheStaticLabelBeforeIt) {
    struct TCase {
        forms::TComboBox* picker;
        const wchar_t* name;
    };
    const TCase cases[] = {{Form().ComboBox1, L"時"}, {Form().ComboBox2, L"分"}};
    for (const TCase& c : cases) {
        const HWND label = VisibleBefore(c.picker->Handle());
        ASSERT_NE(label, nullptr) << c.picker->Name;
        EXPECT_EQ(win32test::ClassOf(label), L"Static") << c.picker->Name;
        EXPECT_EQ(win32test::WindowText(label), c.name) << c.picker->Name;
    }
}

} // namespace
