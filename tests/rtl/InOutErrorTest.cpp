#include "rtl/InOutError.h"
#include "rtl/ReportText.h"

#include <gtest/gtest.h>

namespace {

struct TMessageCase {
    int code;
    const char* message;
};

// Literals are compiled to Shift-JIS, so these are the program's own bytes.
const TMessageCase messages[] = {
    {2, "ファイルが見つかりません"},
    {3, "不正なファイル名です"},
    {4, "オープンしたファイルが多すぎます"},
    {5, "ファイルへのアクセスが拒否されました"},
    {100, "ファイルの末尾以降を読み込みました"},
    {101, "ディスクがいっぱいです"},
    {106, "入力値が数値ではありません"},
    {105, "I/O エラー (105)"},
    {232, "I/O エラー (232)"},
    {1, "I/O エラー (1)"},
    {102, "I/O エラー (102)"},
};

TEST(EInOutError, MessageFollowsTheCode) {
    for (const auto& c : messages) {
        const rtl::EInOutError error(c.code);
        EXPECT_EQ(error.Message(), c.message) << c.code;
        EXPECT_EQ(error.ErrorCode(), c.code);
    }
}

TEST(EInOutError, ReportForNoStandardOutputGetsNoPeriod) {
    EXPECT_EQ(rtl::ReportText(rtl::EInOutError(rtl::FileNotOpenForOutput).Message()),
              "I/O エラー (105)");
}

TEST(InOutCheck, RaisesThePendingCodeOnceAndClearsIt) {
    EXPECT_NO_THROW(rtl::InOutCheck());

    rtl::SetInOutResult(232);
    try {
        rtl::InOutCheck();
        ADD_FAILURE() << "no EInOutError";
    } catch (const rtl::EInOutError& error) {
        EXPECT_EQ(error.ErrorCode(), 232);
    }
    EXPECT_NO_THROW(rtl::InOutCheck());
}

} // namespace
