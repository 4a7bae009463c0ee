// A long armed life in the real main window, with a fake clock: a hundred thousand ticks, with
// arming, cancelling and failed shutdown sequences among them, leave the process holding the same
// handles and GUI objects as after the first hundred ticks, and hardly any more private memory.
#include "ProcessCounters.h"
#include "support/FormFixture.h"

#include <functional>

namespace {

constexpr int TotalTicks = 100000;
constexpr int WarmUpTicks = 100;
constexpr std::size_t PrivateGrowthLimit = 64 * 1024;
// Ticks come ten to a second of the fake clock, so the caption changes at every tenth: a change
// costs Wine a trip to the X server, and a run that changed it at each tick would take minutes.
constexpr int TicksPerSecond = 10;

// The counters must see what they count, or equal counts before and after would prove nothing.
// Counted as in the long run, with the main window up.
using TProcessCountersTest = TFormFixture;

TEST_F(TProcessCountersTest, EachCountSeesAnObjectOfItsKindComeAndGo) {
    struct TCase {
        const char* kind;
        std::size_t TProcessCounters::*count;
        std::size_t growth; // at least
        std::function<void*()> make;
        std::function<void(void*)> destroy;
    };
    constexpr std::size_t block = 1 << 20;
    const TCase cases[] = {
        {"kernel handle", &TProcessCounters::Handles, 1,
         [] { return static_cast<void*>(::CreateEventW(nullptr, FALSE, FALSE, nullptr)); },
         [](void* event) { ::CloseHandle(event); }},
        {"GDI object", &TProcessCounters::GdiObjects, 1,
         [] { return static_cast<void*>(::CreateSolidBrush(RGB(1, 2, 3))); },
         [](void* brush) { ::DeleteObject(static_cast<HGDIOBJ>(brush)); }},
        {"USER object", &TProcessCounters::UserObjects, 1,
         [] {
             return static_cast<void*>(::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1,
                                                         nullptr, nullptr, nullptr, nullptr));
         },
         [](void* window) { ::DestroyWindow(static_cast<HWND>(window)); }},
        {"private memory", &TProcessCounters::PrivateBytes, block,
         [] {
             void* memory = ::VirtualAlloc(nullptr, block, MEM_COMMIT, PAGE_READWRITE);
             for (std::size_t i = 0; i < block; i += 4096)
                 static_cast<char*>(memory)[i] = 1;
             return memory;
         },
         [](void* memory) { ::VirtualFree(memory, 0, MEM_RELEASE); }},
    };
    for (const TCase& c : cases) {
        const std::size_t before = CountProcessResources().*c.count;
        void* object = c.make();
        ASSERT_NE(object, nullptr) << c.kind;
        const std::size_t with = CountProcessResources().*c.count;
        c.destroy(object);
        const std::size_t after = CountProcessResources().*c.count;
        EXPECT_GE(with, before + c.growth) << c.kind;
        if (c.growth == 1) {
            EXPECT_EQ(with, before + 1) << c.kind;
            EXPECT_EQ(after, before) << c.kind;
        }
    }
}

// How a cycle of the schedule ends.
enum class TEnding {
    Cancelled,        // before the armed minute comes
    TokenRefused,     // in the armed minute, the shutdown sequence failing at its first step
    PrivilegeRefused, // the same, failing when the privilege is adjusted
};

class TLongRunTest : public TFormFixture {
protected:
    void BeforeCreate() override {
        UseTwentyFourHourClock();
        // Failed steps are written to the output, so no error report (a modal box) opens.
        fakeOs.StdOutputType = os::TFileType::Disk;
    }

    // A click as the button tells its parent of it (BM_CLICK would grab the mouse in X each time).
    void Click(forms::TButton* button) {
        ::SendMessageW(::GetParent(button->Handle()), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button->Handle()));
    }

    // The ticks of one second, 07:`minute`:`second`. The fake's call log is emptied at each, so
    // that only the program's own memory is measured; the failed steps it was told of are counted
    // first.
    void TicksAt(int minute, int second) {
        for (int tick = 0; tick < TicksPerSecond; ++tick)
            TickAt(minute, second, tick * (1000 / TicksPerSecond));
    }
    void TickAt(int minute, int second, int millisecond) {
        fakeOs.Now.Hour = 7;
        fakeOs.Now.Minute = static_cast<std::uint16_t>(minute);
        fakeOs.Now.Second = static_cast<std::uint16_t>(second);
        fakeOs.Now.Milliseconds = static_cast<std::uint16_t>(millisecond);
        ::SendMessageW(Form().Timer1->Handle(), WM_TIMER, 1, 0);
        failedSteps_ += fakeOs.Writes.size();
        fakeOs.Calls.clear();
        fakeOs.Writes.clear();
        if (++ticks_ == WarmUpTicks)
            warm_ = CountProcessResources();
    }

    // Arms for 07:45, ticks through the last `seconds` before it, and ends as `ending` says. In
    // the armed minute each tick writes the caption twice, so only two ticks come there.
    void Cycle(TEnding ending, int seconds) {
        Form().ComboBox1->SetText("07");
        Form().ComboBox2->SetText("45");
        Click(Form().Button1);
        ASSERT_FALSE(Form().Button1->Enabled());
        for (int second = 60 - seconds; second < 60; ++second)
            TicksAt(44, second);
        if (ending != TEnding::Cancelled) {
            fakeOs.OpenTokenSucceeds = ending != TEnding::TokenRefused;
            fakeOs.AdjustLastError = ending == TEnding::PrivilegeRefused ? 1300 : 0;
            TickAt(45, 0, 0);
            TickAt(45, 0, 500);
        }
        Click(Form().Button2);
        Pump();
    }

    int ticks_ = 0;
    std::size_t failedSteps_ = 0;
    TProcessCounters warm_;
};

TEST_F(TLongRunTest, AHundredThousandTicksLeaveNothingBehind) {
    const TEnding endings[] = {TEnding::Cancelled, TEnding::TokenRefused,
                               TEnding::PrivilegeRefused};
    // Short cycles first, so that every way through has run once within the first hundred ticks.
    for (const TEnding ending : endings)
        ASSERT_NO_FATAL_FAILURE(Cycle(ending, 3));
    ASSERT_LT(ticks_, WarmUpTicks);
    for (int cycle = 0; ticks_ < TotalTicks; ++cycle)
        ASSERT_NO_FATAL_FAILURE(Cycle(endings[cycle % 3], 12));
    const TProcessCounters end = CountProcessResources();

    // The failed shutdown sequences really ran.
    EXPECT_GT(failedSteps_, 0u);
    EXPECT_EQ(Form().Button1->Text(), "Now ShutDown!");
    EXPECT_EQ(end.Handles, warm_.Handles);
    EXPECT_EQ(end.GdiObjects, warm_.GdiObjects);
    EXPECT_EQ(end.UserObjects, warm_.UserObjects);
    EXPECT_LE(end.PrivateBytes, warm_.PrivateBytes + PrivateGrowthLimit)
        << "grew by " << (end.PrivateBytes - warm_.PrivateBytes) / 1024 << " KiB";
}

} // namespace
