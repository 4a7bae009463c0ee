// The version information that Explorer's properties page and the task manager show.

#include "ExeResources.h"
#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

namespace {

class VersionInfo : public testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(win32test::ExeUnderTest().c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version information, error " << GetLastError();
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(win32test::ExeUnderTest().c_str(), 0, size, block_.data()));
    }

    // The value at subBlock and its length (bytes, or characters for a string); null if absent.
    const void* Query(const wchar_t* subBlock, UINT& length) {
        void* value = nullptr;
        length = 0;
        return VerQueryValueW(block_.data(), subBlock, &value, &length) ? value : nullptr;
    }

private:
    std::vector<std::byte> block_;
};

TEST_F(VersionInfo, FixedPartIsVersion1000OfAWin32Application) {
    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
}

TEST_F(VersionInfo, OnlyTranslationIsJapaneseInCodePage932) {
    UINT length = 0;
    const auto* translation =
        static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", length));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 932);
}

TEST_F(VersionInfo, StringsOfTheJapaneseBlock) {
    struct Case {
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"FileDescription", L"設定時刻になったら強制終了します"},
        {L"FileVersion", L"1.0.0.0"},
        {L"ProductVersion", L"1.0.0.0"},
        {L"ProductName", L""},
        // The licence's copyright line and its holder, as the properties page's 詳細 tab shows.
        {L"LegalCopyright", L"Copyright (c) 2027 the Quorvandel developers"},
        {L"CompanyName", L"the Quorvandel developers"},
        {L"InternalName", L"Quorvandel"},
        {L"OriginalFilename", L"Quorvandel.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.name);
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041103A4\\") + c.name;
        const auto* text = static_cast<const wchar_t*>(Query(path.c_str(), length));
        ASSERT_NE(text, nullptr) << "missing";
        // An empty value may come back with no characters at all, not even the terminator.
        EXPECT_EQ(std::wstring(text, wcsnlen(text, length)), c.expected);
    }
}

} // namespace
