// The main window as loaded from its stored definition: geometry, texts, fonts and lists.
#include "forms/Loader.h"
#include "forms/Text.h"
#include "support/FormFixture.h"
#include "support/win32/CbtHook.h"
#include "support/win32/Desktop.h"

#include <array>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

RECT ChildRect(HWND window) {
    RECT area;
    ::GetWindowRect(window, &area);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

LOGFONTW FontOf(HFONT font) {
    LOGFONTW log{};
    ::GetObjectW(font, sizeof log, &log);
    return log;
}

// Every failure here names the resolution the form was laid out for (the fake's answer for its
// window, else its system resolution), the one this process sees, and the face its font really
// got: where Windows lacks the design's face, it stands in another of other metrics.
class TLayoutTest : public TFormFixture {
protected:
    void SetUp() override {
        TFormFixture::SetUp();
        if (!HasFatalFailure())
            note_.emplace(__FILE__, __LINE__,
                          win32test::GeometryNote(
                              static_cast<int>(fakeOs.WindowDpi.value_or(fakeOs.SystemDpi)),
                              Form().FontHandle()));
    }
    void TearDown() override {
        note_.reset();
        TFormFixture::TearDown();
    }

private:
    std::optional<testing::ScopedTrace> note_;
};

TEST_F(TLayoutTest, OpensCentredOnThePrimaryScreenAtItsOuterSize) {
    RECT area;
    ::GetWindowRect(Form().Handle(), &area);
    EXPECT_EQ(area.right - area.left, 313);
    EXPECT_EQ(area.bottom - area.top, 150);
    EXPECT_EQ(area.left, (::GetSystemMetrics(SM_CXSCREEN) - 313) / 2);
    EXPECT_EQ(area.top, (::GetSystemMetrics(SM_CYSCREEN) - 150) / 2);
}

TEST_F(TLayoutTest, ControlsStandWhereTheDefinitionPutsThem) {
    struct TCase {
        forms::TControl* control;
        RECT expected; // left, top, right, bottom in the parent's client area
    };
    const TCase cases[] = {
        {Form().GroupBox1, {40, 8, 249, 97}},
        {Form().Button1, {16, 56, 97, 81}},
        {Form().Button2, {104, 56, 185, 81}},
        {Form().Button3, {16, 40, 33, 57}},
    };
    for (const auto& c : cases) {
        const RECT actual = ChildRect(c.control->Handle());
        EXPECT_EQ(actual.left, c.expected.left) << c.control->Name;
        EXPECT_EQ(actual.top, c.expected.top) << c.control->Name;
        EXPECT_EQ(actual.right, c.expected.right) << c.control->Name;
        EXPECT_EQ(actual.bottom, c.expected.bottom) << c.control->Name;
    }
    // A picker's height follows its font; its place and width do not.
    for (auto* combo : {Form().ComboBox1, Form().ComboBox2}) {
        const RECT actual = ChildRect(combo->Handle());
        EXPECT_EQ(actual.left, combo == Form().ComboBox1 ? 40 : 112);
        EXPECT_EQ(actual.top, 18);
        EXPECT_EQ(actual.right - actual.left, 49);
    }
}

TEST_F(TLayoutTest, LabelsFitTheirCaption) {
    for (auto* label : {Form().Label2, Form().Label4}) {
        const HDC dc = ::GetDC(label->Handle());
        const HGDIOBJ old = ::SelectObject(dc, label->FontHandle());
        const std::wstring caption = win32test::WindowText(label->Handle());
        SIZE extent;
        ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(label->Handle(), dc);
        const RECT actual = ChildRect(label->Handle());
        EXPECT_EQ(actual.right - actual.left, extent.cx);
        EXPECT_EQ(actual.bottom - actual.top, extent.cy);
        EXPECT_EQ(actual.left, label == Form().Label2 ? 90 : 162);
    }
}

TEST_F(TLayoutTest, TextsReadBackThroughTheWideFunctions) {
    struct TCase {
        HWND window;
        const wchar_t* wide;  // as the system shows it
        const char* shiftJis; // as the program holds it
    };
    const TCase cases[] = {
        {Form().Handle(), L"-Quorvendel-", "-Quorvendel-"},
        {Form().GroupBox1->Handle(), L"シャットダウン設定時刻", "シャットダウン設定時刻"},
        {Form().Label2->Handle(), L"時", "時"},
        {Form().Label4->Handle(), L"分", "分"},
        {Form().Button1->Handle(), L"時刻セット", "時刻セット"},
        {Form().Button2->Handle(), L"セット解除", "セット解除"},
        {Form().Button3->Handle(), L"Button3", "Button3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win32test::WindowText(c.window), c.wide);
        EXPECT_EQ(forms::Narrow(win32test::WindowText(c.window)), c.shiftJis);
    }
    EXPECT_EQ(Form().Button1->Hint,
              "現在時刻のまま時刻セットをすると、すぐにシャットダウンします。");
    EXPECT_EQ(Form().GroupBox1->Hint, "設定時刻を選択し、時刻セットをするとスタートします。");
}

TEST_F(TLayoutTest, FontsAreTheJapaneseFaceAtTheirHeights) {
    struct TCase {
        forms::TControl* control;
        LONG height;
    };
    const TCase cases[] = {
        {&Form(), -12},        {Form().GroupBox1, -12}, {Form().Button1, -12},
        {Form().Button2, -12}, {Form().ComboBox1, -19}, {Form().ComboBox2, -19},
        {Form().Label2, -19},  {Form().Label4, -19},
    };
    for (const auto& c : cases) {
        const LOGFONTW font = FontOf(c.control->FontHandle());
        EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック") << c.control->Name;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << c.control->Name;
        EXPECT_EQ(font.lfHeight, c.height) << c.control->Name;
    }
    // The system's own controls really use it.
    for (auto* control : std::initializer_list<forms::TControl*>{Form().Button1, Form().ComboBox1})
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(control->Handle(), WM_GETFONT, 0, 0)),
                  control->FontHandle());
}

TEST_F(TLayoutTest, PickersListEveryHourAndMinuteInTwoDigits) {
    struct TCase {
        forms::TComboBox* combo;
        int count;
    };
    for (const auto& c : {TCase{Form().ComboBox1, 24}, TCase{Form().ComboBox2, 60}}) {
        ASSERT_EQ(::SendMessageW(c.combo->Handle(), CB_GETCOUNT, 0, 0), c.count);
        for (int i = 0; i < c.count; ++i) {
            wchar_t item[16] = {};
            ::SendMessageW(c.combo->Handle(), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            wchar_t expected[16];
            std::swprintf(expected, 16, L"%02d", i);
            EXPECT_STREQ(item, expected);
        }
    }
}

TEST_F(TLayoutTest, ThePanelFollowsResizingWhileTheGroupBoxKeepsItsPlace) {
    ::ShowWindow(Form().Handle(), SW_MAXIMIZE);
    Pump();
    RECT client;
    ::GetClientRect(Form().Handle(), &client);
    const RECT panel = ChildRect(Form().Panel1->Handle());
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.top, 0);
    EXPECT_EQ(panel.right, client.right);
    EXPECT_EQ(panel.bottom, client.bottom);
    EXPECT_GT(client.right, 297);
    const RECT group = ChildRect(Form().GroupBox1->Handle());
    EXPECT_EQ(group.left, 40);
    EXPECT_EQ(group.top, 8);
}

TEST_F(TLayoutTest, Button3IsNeverShownAndTheTimerStartsNothing) {
    EXPECT_FALSE(::IsWindowVisible(Form().Button3->Handle()));
    EXPECT_EQ(Form().Timer1->Interval(), 0u);
    EXPECT_FALSE(Form().Timer1->Running());
    EXPECT_TRUE(fakeOs.CallsTo("SetTimer").empty());
}

TEST_F(TLayoutTest, TheApplicationWindowCarriesTheTitleAndOwnsTheForm) {
    const HWND application = forms::Application().Handle();
    EXPECT_EQ(win32test::WindowText(application), L"Quorvandel");
    EXPECT_EQ(::GetWindow(Form().Handle(), GW_OWNER), application);
}

} // namespace

namespace {

// The same window loaded for a screen of 144 pixels per inch, beside the one under test.
TEST_F(TLayoutTest, LoadingForAnotherResolutionScalesByTheNewTextHeight) {
    Unit1::TForm1 scaled;
    forms::LoadForm(scaled, forms::StoredDefinition(scaled), 144);
    const LOGFONTW formFont = FontOf(scaled.FontHandle());
    EXPECT_EQ(formFont.lfHeight, -18); // -12 * 144 / 96
    const int m = scaled.TextHeight();
    ASSERT_GE(m, 18);
    struct TCase {
        forms::TControl* control;
        int left, top, width;
    };
    const TCase cases[] = {
        {scaled.GroupBox1, 40, 8, 209},
        {scaled.Button1, 16, 56, 81},
        {scaled.ComboBox2, 112, 18, 49},
    };
    for (const auto& c : cases) {
        const RECT actual = ChildRect(c.control->Handle());
        EXPECT_EQ(actual.left, ::MulDiv(c.left, m, 12)) << c.control->Name;
        EXPECT_EQ(actual.top, ::MulDiv(c.top, m, 12)) << c.control->Name;
        EXPECT_EQ(actual.right - actual.left, ::MulDiv(c.width, m, 12)) << c.control->Name;
    }
    EXPECT_EQ(FontOf(scaled.ComboBox1->FontHandle()).lfHeight, ::MulDiv(-19, m, 12));
    EXPECT_EQ(scaled.Width(), ::MulDiv(313, m, 12));
}

// Every control's place, size and font height, its font applied to its window; a control that
// fills its parent only by its font, as its place follows the parent's size.
struct TLayout {
    std::vector<std::wstring> controls;
    std::vector<std::array<LONG, 4>> places; // left, top, right, bottom
    std::vector<LONG> fontHeights;
    bool operator==(const TLayout&) const = default;
};

void Describe(const forms::TControl& control, TLayout& layout) {
    for (const forms::TControl* child : control.Children()) {
        layout.controls.push_back(forms::Wide(child->Name));
        const RECT r = child->FillsParent() ? RECT{} : ChildRect(child->Handle());
        layout.places.push_back({r.left, r.top, r.right, r.bottom});
        layout.fontHeights.push_back(FontOf(child->FontHandle()).lfHeight);
        Describe(*child, layout);
    }
}

TLayout LayoutOf(const forms::TForm& form) {
    TLayout layout;
    layout.controls.push_back(L"the form");
    layout.places.push_back({});
    layout.fontHeights.push_back(FontOf(form.FontHandle()).lfHeight);
    Describe(form, layout);
    return layout;
}

void PrintTo(const TLayout& layout, std::ostream* out) {
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const auto& [left, top, right, bottom] = layout.places[i];
        *out << "\n  " << testing::PrintToString(layout.controls[i]) << " " << left << "," << top
             << "-" << right << "," << bottom << " font " << layout.fontHeights[i];
    }
}

// Moving to a monitor of another resolution lays the window out as a load there does, from the
// design each time, so that coming back gives the first layout to the pixel.
TEST_F(TLayoutTest, ADpiChangeLaysTheWindowOutAsALoadAtThatDpiAndBackExactly) {
    const TLayout at96 = LayoutOf(Form());
    Unit1::TForm1 loadedAt144;
    forms::LoadForm(loadedAt144, forms::StoredDefinition(loadedAt144), 144);
    const TLayout at144 = LayoutOf(loadedAt144);
    ASSERT_NE(at96, at144);

    RECT before;
    ::GetWindowRect(Form().Handle(), &before);
    struct TStep {
        int dpi;
        RECT suggested;
        const TLayout& expected;
    };
    const TStep steps[] = {
        {144, {100, 50, 100 + 470, 50 + 225}, at144},
        {96, before, at96},
        {144, {-300, 20, -300 + 470, 20 + 225}, at144},
        {96, before, at96},
    };
    for (const TStep& step : steps) {
        ::SendMessageW(Form().Handle(), WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi),
                       reinterpret_cast<LPARAM>(&step.suggested));
        Pump();
        EXPECT_EQ(LayoutOf(Form()), step.expected) << step.dpi;
        RECT now;
        ::GetWindowRect(Form().Handle(), &now);
        EXPECT_TRUE(::EqualRect(&now, &step.suggested)) << step.dpi;
        // The system's controls use the new fonts too.
        EXPECT_EQ(
            reinterpret_cast<HFONT>(::SendMessageW(Form().ComboBox1->Handle(), WM_GETFONT, 0, 0)),
            Form().ComboBox1->FontHandle());
    }
}

// Every font the form and its controls draw with, to see whether they were made again.
std::vector<HFONT> FontsOf(const forms::TControl& control) {
    std::vector<HFONT> fonts{control.FontHandle()};
    for (const forms::TControl* child : control.Children()) {
        const auto below = FontsOf(*child);
        fonts.insert(fonts.end(), below.begin(), below.end());
    }
    return fonts;
}

SIZE OuterSize(HWND window) {
    RECT area;
    ::GetWindowRect(window, &area);
    return {area.right - area.left, area.bottom - area.top};
}

// The frames' sizes at each resolution, for a window of the style and extended style `window`
// has: the fake tells none for any other.
std::map<fake::TFakeOs::TFrame, os::TSize>
FramesOf(HWND window, std::initializer_list<std::pair<unsigned, os::TSize>> sizes) {
    const auto style = static_cast<std::uint32_t>(::GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<std::uint32_t>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::map<fake::TFakeOs::TFrame, os::TSize> frames;
    for (const auto& [dpi, size] : sizes)
        frames[{style, extendedStyle, dpi}] = size;
    return frames;
}

// Windows fixes the system's resolution when the user signs in and sends no WM_DPICHANGED for a
// window it creates on a monitor at another scale; Wine has one resolution for everything. The
// fake answers 144 for every window under a system resolution of 96.
class TWindowDpiTest : public TLayoutTest {
protected:
    void BeforeCreate() override { fakeOs.WindowDpi = 144; }
};

TEST_F(TWindowDpiTest, TheFormIsLaidOutForItsWindowsResolution) {
    Unit1::TForm1 loadedAt144;
    forms::LoadForm(loadedAt144, forms::StoredDefinition(loadedAt144), 144);
    const TLayout at144 = LayoutOf(loadedAt144);
    const SIZE sizeAt144{loadedAt144.Width(), loadedAt144.Height()};
    Unit1::TForm1 loadedAt96;
    forms::LoadForm(loadedAt96, forms::StoredDefinition(loadedAt96), 96);
    ASSERT_NE(LayoutOf(loadedAt96), at144);

    struct TCase {
        const char* what;
        // Does what the row says; answers the outer size it leads to.
        std::function<SIZE()> act;
        const forms::TForm& form;
        const TLayout& layout;
    };
    const std::vector<HFONT> fontsAsOpened = FontsOf(Form());
    const RECT suggested{100, 50, 100 + sizeAt144.cx, 50 + sizeAt144.cy};
    const TCase cases[] = {
        {"opened: laid out as a load at 144 and centred with that size",
         [this] {
             RECT area;
             ::GetWindowRect(Form().Handle(), &area);
             EXPECT_EQ(area.left, (::GetSystemMetrics(SM_CXSCREEN) - (area.right - area.left)) / 2);
             EXPECT_EQ(area.top, (::GetSystemMetrics(SM_CYSCREEN) - (area.bottom - area.top)) / 2);
             return OuterSize(Form().Handle());
         },
         Form(), at144},
        {"a change to the resolution it has: the suggested rectangle, the same fonts",
         [this, &suggested, &fontsAsOpened] {
             ::SendMessageW(Form().Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                            reinterpret_cast<LPARAM>(&suggested));
             Pump();
             EXPECT_EQ(FontsOf(Form()), fontsAsOpened);
             RECT now;
             ::GetWindowRect(Form().Handle(), &now);
             EXPECT_TRUE(::EqualRect(&now, &suggested));
             return OuterSize(Form().Handle());
         },
         Form(), at144},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SIZE size = c.act();
        EXPECT_EQ(size.cx, sizeAt144.cx);
        EXPECT_EQ(size.cy, sizeAt144.cy);
        EXPECT_EQ(LayoutOf(c.form), c.layout);
    }
}

// Before Windows moves a window to a monitor at another resolution, it proposes the window's size
// at the present one (WM_GETDPISCALEDSIZE); Wine never asks. The user has made the window larger
// than its design; the fake tells the frame's sizes, which do not follow the resolutions' ratio.
TEST_F(TLayoutTest, AResizedWindowKeepsItsSizeOnAMonitorAtAnotherResolution) {
    // The contents scale by the text height's ratio, 12 at 96 and, measured on this screen, m at
    // 144 (18 in the design's face, more where the system substitutes it).
    Unit1::TForm1 loadedAt144;
    forms::LoadForm(loadedAt144, forms::StoredDefinition(loadedAt144), 144);
    const int m = loadedAt144.TextHeight();
    ASSERT_GE(m, 18);
    const SIZE enlarged{400, 249};
    ::MoveWindow(Form().Handle(), 20, 30, enlarged.cx, enlarged.cy, TRUE);
    Pump();

    struct TCase {
        const char* what;
        std::map<fake::TFakeOs::TFrame, os::TSize> frames;
        BOOL answer;
        SIZE expected;
    };
    const HWND window = Form().Handle();
    const TCase cases[] = {
        // The client area 384 x 210 at 96, scaled, inside the frame at 144.
        {"the frame told at both resolutions",
         FramesOf(window, {{96, {16, 39}}, {144, {24, 57}}}),
         TRUE,
         {::MulDiv(384, m, 12) + 24, ::MulDiv(210, m, 12) + 57}},
        {"no frame told: Windows scales by itself", {}, FALSE, enlarged},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        fakeOs.NonClientSizes = c.frames;
        SIZE size = enlarged;
        EXPECT_EQ(::SendMessageW(Form().Handle(), 0x02E4 /* WM_GETDPISCALEDSIZE */, 144,
                                 reinterpret_cast<LPARAM>(&size)),
                  c.answer);
        EXPECT_EQ(size.cx, c.expected.cx);
        EXPECT_EQ(size.cy, c.expected.cy);
    }
}

// A window maximised (or minimised) on a monitor whose scale changes, or moved to another with the
// keyboard: Windows suggests a rectangle all the same, and the window must keep its state, be laid
// out at the new resolution and, restored, come back at its size there, where it was.
TEST_F(TLayoutTest, AMaximisedOrMinimisedWindowKeepsItsStateAtANewDpiAndRestoresScaled) {
    Unit1::TForm1 loadedAt144;
    forms::LoadForm(loadedAt144, forms::StoredDefinition(loadedAt144), 144);
    const TLayout at144 = LayoutOf(loadedAt144);
    const int m = loadedAt144.TextHeight();
    const HWND window = Form().Handle();
    RECT restored;
    ::GetWindowRect(window, &restored);
    struct TCase {
        const char* what;
        int showCommand;
        bool framesTold;
        SIZE expected; // restored at 144
    };
    const TCase cases[] = {
        // The client area 297 x 111 at 96, scaled, inside the frame at 144.
        {"maximised, the frame told",
         SW_MAXIMIZE,
         true,
         {::MulDiv(297, m, 12) + 24, ::MulDiv(111, m, 12) + 57}},
        {"maximised, no frame told: by the resolutions", SW_MAXIMIZE, false, {470, 225}},
        {"minimised, the frame told",
         SW_MINIMIZE,
         true,
         {::MulDiv(297, m, 12) + 24, ::MulDiv(111, m, 12) + 57}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        ::ShowWindow(window, c.showCommand);
        Pump();
        // For the window's style as it is now, maximised or minimised.
        fakeOs.NonClientSizes = {};
        if (c.framesTold)
            fakeOs.NonClientSizes = FramesOf(window, {{96, {16, 39}}, {144, {24, 57}}});
        const bool maximised = c.showCommand == SW_MAXIMIZE;
        ASSERT_EQ(maximised ? ::IsZoomed(window) : ::IsIconic(window), TRUE);
        RECT before;
        ::GetWindowRect(window, &before);

        // Suggested as for a restored window, as Windows does.
        const RECT suggested{before.left, before.top, before.left + 470, before.top + 225};
        ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144),
                       reinterpret_cast<LPARAM>(&suggested));
        Pump();
        EXPECT_EQ(maximised ? ::IsZoomed(window) : ::IsIconic(window), TRUE);
        RECT after;
        ::GetWindowRect(window, &after);
        EXPECT_TRUE(::EqualRect(&after, &before)) << "moved";
        EXPECT_EQ(LayoutOf(Form()), at144);
        if (maximised) {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
            RECT covered;
            ::IntersectRect(&covered, &after, &monitor.rcWork);
            EXPECT_TRUE(::EqualRect(&covered, &monitor.rcWork)) << "the work area is not filled";
            RECT client;
            ::GetClientRect(window, &client);
            const RECT panel = ChildRect(Form().Panel1->Handle());
            EXPECT_TRUE(::EqualRect(&panel, &client)) << "the panel does not fill the window";
        }

        ::ShowWindow(window, SW_RESTORE);
        Pump();
        RECT now;
        ::GetWindowRect(window, &now);
        EXPECT_EQ(now.left, restored.left);
        EXPECT_EQ(now.top, restored.top);
        EXPECT_EQ(now.right - now.left, c.expected.cx);
        EXPECT_EQ(now.bottom - now.top, c.expected.cy);

        // Back at 96, restored, at the size it first had.
        ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96),
                       reinterpret_cast<LPARAM>(&restored));
        Pump();
    }
}

// A window may draw with its font until it is gone: no font is deleted before the windows that
// use it.
TEST_F(TLayoutTest, EveryFontOutlivesTheWindowsThatUseIt) {
    std::vector<std::wstring> orphaned;
    std::size_t destroyed = 0;
    {
        const win32test::TCbtHook watch([&](int code, WPARAM wParam, LPARAM) {
            if (code != HCBT_DESTROYWND)
                return false;
            const auto window = reinterpret_cast<HWND>(wParam);
            ++destroyed;
            const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0));
            if (font != nullptr && ::GetObjectType(font) != OBJ_FONT)
                orphaned.push_back(win32test::ClassOf(window));
            return false;
        });
        Unit1::TForm1 other;
        forms::LoadForm(other, forms::StoredDefinition(other), 96);
    }
    EXPECT_GE(destroyed, 10u);
    EXPECT_EQ(orphaned, std::vector<std::wstring>{});
}

// Maximised and then minimised, the form is hidden behind the application's taskbar button while
// it keeps its maximised state: a scale changed then lays it out anew, and it must stay hidden,
// maximised, until the user restores the program.
TEST_F(TLayoutTest, AHiddenMaximisedFormStaysHiddenAcrossADpiChange) {
    const HWND window = Form().Handle();
    RECT restored;
    ::GetWindowRect(window, &restored);
    ::ShowWindow(window, SW_MAXIMIZE);
    Pump();
    ::SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    ASSERT_TRUE(::IsIconic(forms::Application().Handle()));
    ASSERT_FALSE(::IsWindowVisible(window));
    ASSERT_TRUE(::IsZoomed(window));

    const RECT suggested{restored.left, restored.top, restored.left + 470, restored.top + 225};
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
    Pump();
    EXPECT_FALSE(::IsWindowVisible(window)) << "the scale's change showed the hidden form";
    EXPECT_TRUE(::IsZoomed(window));
    EXPECT_TRUE(::IsIconic(forms::Application().Handle()));

    ::SendMessageW(forms::Application().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(window));
    ::ShowWindow(window, SW_RESTORE);
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&restored));
    Pump();
}

TEST_F(TLayoutTest, MinimisingTheFormMinimisesTheApplication) {
    ::SendMessageW(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(::IsIconic(forms::Application().Handle()));
    EXPECT_FALSE(::IsWindowVisible(Form().Handle()));
    ::SendMessageW(forms::Application().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_FALSE(::IsIconic(forms::Application().Handle()));
    EXPECT_TRUE(::IsWindowVisible(Form().Handle()));
}

} // namespace
