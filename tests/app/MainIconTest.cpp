// The icon "MAINICON" that the taskbar button and the main window show.

#include "ExeResources.h"
#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

namespace {

// The icon group resource as the resource compiler lays it out: a header, then one entry an image.
#pragma pack(push, 2)
struct TGroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct TGroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)

TEST(MainIcon, IsOne32x32ImageIn16ColoursStoredAsABitmap) {
    const TExeResources exe(win32test::ExeUnderTest());
    const auto group = exe.Resource(RT_GROUP_ICON, L"MAINICON");
    ASSERT_EQ(group.size(), sizeof(TGroupIconHeader) + sizeof(TGroupIconEntry))
        << "the group must hold exactly one image";
    const auto header = ReadAt<TGroupIconHeader>(group, 0);
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(header.count, 1);
    const auto entry = ReadAt<TGroupIconEntry>(group, sizeof header);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colourCount, 16);
    EXPECT_EQ(entry.bitCount, 4);

    // The image itself, not only what the group says of it.
    const auto image = exe.Resource(RT_ICON, MAKEINTRESOURCEW(entry.id));
    ASSERT_EQ(image.size(), entry.bytesInRes);
    const auto bitmap = ReadAt<BITMAPINFOHEADER>(image, 0);
    EXPECT_EQ(bitmap.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(bitmap.biWidth, 32);
    EXPECT_EQ(bitmap.biHeight, 2 * 32) << "colour bitmap and mask together";
    EXPECT_EQ(bitmap.biPlanes, 1);
    EXPECT_EQ(bitmap.biBitCount, 4);
    EXPECT_EQ(bitmap.biCompression, static_cast<DWORD>(BI_RGB));
    const std::size_t palette = 16 * sizeof(RGBQUAD);
    const std::size_t colours = 32 * 32 / 2; // two pixels a byte
    const std::size_t mask = 32 * 32 / 8;    // rows of 32 bits need no padding
    EXPECT_EQ(image.size(), sizeof(BITMAPINFOHEADER) + palette + colours + mask);
}

} // namespace
