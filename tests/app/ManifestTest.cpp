// The manifest that Windows reads when it starts the program.

#include "ExeResources.h"
#include "support/win32/ActivationContext.h"
#include "support/win32/DpiAwareness.h"
#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <set>
#include <string>
#include <vector>

namespace {

class Manifest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(context_.Handle(), INVALID_HANDLE_VALUE)
            << "Windows rejects the manifest, error " << context_.Error();
    }
    win32test::TActivationContext context_{win32test::ExeUnderTest()};
};

std::wstring GuidText(const GUID& guid) {
    wchar_t text[39] = {};
    StringFromGUID2(guid, text, 39);
    return text;
}

TEST_F(Manifest, AsksForCommonControls6) {
    const auto whole = ReadAt<ACTIVATION_CONTEXT_DETAILED_INFORMATION>(
        context_.Query(ActivationContextDetailedInformation), 0);
    std::vector<std::wstring> identities;
    // Assembly 1 is the program itself; the rest are what it depends on.
    for (DWORD index = 2; index <= whole.ulAssemblyCount; ++index) {
        const auto details = context_.Query(AssemblyDetailedInformationInActivationContext, &index);
        identities.emplace_back(ReadAt<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION>(details, 0)
                                    .lpAssemblyEncodedAssemblyIdentity);
    }
    ASSERT_EQ(identities.size(), 1u);
    EXPECT_EQ(identities[0].rfind(L"Microsoft.Windows.Common-Controls,", 0), 0u) << identities[0];
    EXPECT_NE(identities[0].find(L"version=\"6.0."), std::wstring::npos) << identities[0];
}

// Per-monitor v2 where Windows knows it (10 from 1703) and per-monitor on 10 1607, the first to
// read dpiAwareness; system DPI aware on 7 to 8.1 and on 10 before 1607, which read only dpiAware.
// (The test programs carry the same settings, and check them by the same function.)
TEST_F(Manifest, IsPerMonitorDpiAwareAndSystemDpiAwareWhereThatIsAll) {
    EXPECT_EQ(win32test::DpiManifestProblem(win32test::ExeUnderTest()), "");
}

TEST_F(Manifest, SupportsWindows7To11) {
    // The layout that Windows 10 (from 1903) and Wine fill in; MinGW-w64's header still declares
    // the older one, without the last field.
    struct TCompatibilityElement {
        GUID id;
        ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
        ULONGLONG maxVersionTested;
    };
    const auto compatibility = context_.Query(CompatibilityInformationInActivationContext);
    const auto count = ReadAt<DWORD>(compatibility, 0);
    const std::size_t first = alignof(TCompatibilityElement);
    ASSERT_EQ(compatibility.size(), first + count * sizeof(TCompatibilityElement));
    std::set<std::wstring> supported;
    for (DWORD i = 0; i < count; ++i) {
        const auto element =
            ReadAt<TCompatibilityElement>(compatibility, first + i * sizeof(TCompatibilityElement));
        if (element.type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
            supported.insert(GuidText(element.id));
        }
    }
    const std::set<std::wstring> windows7To11 = {
        L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}", // Windows 7
        L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}", // Windows 8
        L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}", // Windows 8.1
        L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}", // Windows 10 and 11
    };
    EXPECT_EQ(supported, windows7To11);
}

} // namespace
