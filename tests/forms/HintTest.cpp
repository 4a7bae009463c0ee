// Hints: which text shows where, after the rest delay, and what hides it.
#include "support/FormFixture.h"

#include <cstdlib>

namespace {

using THintTest = TFormFixture;

const wchar_t* const buttonHint = L"現在時刻のまま時刻セットをすると、すぐにシャットダウンします。";
const wchar_t* const groupHint = L"設定時刻を選択し、時刻セットをするとスタートします。";

class THintShown : public THintTest {
protected:
    forms::THints& Hints() { return forms::Application().Hints(); }

    // Rests the mouse on `window` and waits for the hint; returns its text, or nothing.
    std::wstring HintAfterRestingOn(HWND window) {
        MoveMouseTo(window);
        if (!PumpUntil([this] { return Hints().Showing(); }, 3000))
            return L"";
        return Hints().Text();
    }
};

TEST_F(THintShown, EachPlaceShowsTheNearestHintUpItsParentChain) {
    Form().Button2->SetEnabled(false);
    struct TCase {
        HWND window;
        const wchar_t* hint;
    };
    const TCase cases[] = {
        {Form().Button1->Handle(), buttonHint},
        {Form().ComboBox1->Handle(), groupHint},
        {Form().ComboBox2->Handle(), groupHint},
        {Form().Label2->Handle(), groupHint},
        {Form().Label4->Handle(), groupHint},
        {Form().Button2->Handle(), groupHint}, // disabled: the mouse belongs to the group box
    };
    for (const auto& c : cases) {
        Hints().Cancel();
        EXPECT_EQ(HintAfterRestingOn(c.window), c.hint)
            << forms::TControl::FromHandle(c.window)->Name;
    }
}

TEST_F(THintShown, NoHintOutsideTheGroupBox) {
    EXPECT_EQ(HintAfterRestingOn(Form().Button1->Handle()), buttonHint);
    // The panel shows no hints: moving there hides the one showing and shows none.
    RECT group;
    ::GetWindowRect(Form().GroupBox1->Handle(), &group);
    MoveMouseTo(group.left - 20, group.top + 20);
    EXPECT_TRUE(PumpUntil([this] { return !Hints().Showing(); }));
    Pump();
    EXPECT_FALSE(PumpUntil([this] { return Hints().Showing(); }, 1500));
}

TEST_F(THintShown, SwitchesAtOnceToTheNextControlWhileShowing) {
    ASSERT_EQ(HintAfterRestingOn(Form().Button1->Handle()), buttonHint);
    MoveMouseTo(Form().ComboBox1->Handle());
    // No new rest: the switch happens on the move itself.
    EXPECT_TRUE(Hints().Showing());
    EXPECT_EQ(Hints().Text(), groupHint);
}

TEST_F(THintShown, AKeyHidesTheHint) {
    ASSERT_EQ(HintAfterRestingOn(Form().Button1->Handle()), buttonHint);
    PressKey(VK_SHIFT);
    EXPECT_FALSE(Hints().Showing());
}

TEST_F(THintShown, HidesByItselfAfterAWhile) {
    ASSERT_EQ(HintAfterRestingOn(Form().Button1->Handle()), buttonHint);
    EXPECT_TRUE(PumpUntil([this] { return !Hints().Showing(); }));
}

TEST_F(THintShown, SwitchedOffOnTheGroupBoxNoHintShowsInIt) {
    Form().GroupBox1->SetShowHint(false);
    for (HWND window : {Form().Button1->Handle(), Form().ComboBox1->Handle()})
        EXPECT_EQ(HintAfterRestingOn(window), L"");
}

TEST_F(THintShown, UsesTheTooltipColours) {
    ASSERT_EQ(HintAfterRestingOn(Form().Button1->Handle()), buttonHint);
    const auto brush = ::GetClassLongPtrW(Hints().Handle(), GCLP_HBRBACKGROUND);
    EXPECT_EQ(brush, COLOR_INFOBK + 1);
}

// The hint is drawn for the resolution of the monitor it shows on, which only Windows can have
// differ from the system's: the fake answers it. At half as many pixels per inch again, the font
// is half as tall again, as the system's own status font is.
TEST_F(THintShown, IsDrawnForTheResolutionOfItsMonitor) {
    const auto fontHeightOver = [this](HWND window, unsigned monitorDpi) {
        fakeOs.MonitorDpi = monitorDpi;
        Hints().Cancel();
        EXPECT_FALSE(HintAfterRestingOn(window).empty()) << monitorDpi;
        LOGFONTW log{};
        ::GetObjectW(Hints().Font(), sizeof log, &log);
        return std::abs(log.lfHeight);
    };
    const int at96 = fontHeightOver(Form().Button1->Handle(), 96);
    const int at144 = fontHeightOver(Form().ComboBox1->Handle(), 144);
    ASSERT_GT(at96, 0);
    EXPECT_NEAR(at144, at96 * 3 / 2, 1);
}

} // namespace
