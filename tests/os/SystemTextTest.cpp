// A text read in two calls, the system's setting changing between them or not.
#include "os/SystemText.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// A system whose setting is `first` when asked for the length and `second` when asked for the text.
struct TChangingSetting {
    const wchar_t* first;
    const wchar_t* second;

    int operator()(wchar_t* buffer, int capacity) const {
        const auto needed = static_cast<int>(std::wcslen(buffer == nullptr ? first : second)) + 1;
        if (buffer == nullptr)
            return needed;
        if (needed > capacity)
            return 0;
        std::wmemcpy(buffer, second, static_cast<std::size_t>(needed));
        return needed;
    }
};

TEST(SystemText, TheTextIsWhatTheSecondCallWrote) {
    struct TCase {
        TChangingSetting setting;
        std::optional<std::wstring> expected;
    };
    const TCase cases[] = {
        {{L"h:mm:ss tt", L"h:mm:ss tt"}, L"h:mm:ss tt"},
        {{L"", L""}, L""},
        // Shrunk between the calls: no stray NULs after the new text.
        {{L"午前", L"AM"}, L"AM"},
        {{L"HH:mm:ss", L""}, L""},
        // Grown between the calls: the buffer is too small, and nothing half-read is kept.
        {{L"AM", L"午前零時"}, std::nullopt},
    };
    for (const TCase& c : cases) {
        const auto text = os::ReadSystemText(c.setting);
        EXPECT_EQ(text, c.expected)
            << "first " << testing::PrintToString(std::wstring(c.setting.first));
    }
}

TEST(SystemText, AFailedCallReadsNothing) {
    EXPECT_EQ(os::ReadSystemText([](wchar_t*, int) { return 0; }), std::nullopt);
    EXPECT_EQ(os::ReadSystemText([](wchar_t* buffer, int) { return buffer == nullptr ? 4 : 0; }),
              std::nullopt);
}

} // namespace
