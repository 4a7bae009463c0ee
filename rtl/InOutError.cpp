#include "InOutError.h"

#include <string>

namespace rtl {

namespace {
int pending = 0;
}

std::string InOutErrorMessage(int code) {
    switch (code) {
    case 2:
        return "ファイルが見つかりません";
    case 3:
        return "不正なファイル名です";
    case 4:
        return "オープンしたファイルが多すぎます";
    case 5:
        return "ファイルへのアクセスが拒否されました";
    case 100:
        return "ファイルの末尾以降を読み込みました";
    case 101:
        return "ディスクがいっぱいです";
    case 106:
        return "入力値が数値ではありません";
    default:
        return "I/O エラー (" + std::to_string(code) + ")";
    }
}

EInOutError::EInOutError(int code) : Exception(InOutErrorMessage(code)), code_(code) {}

void SetInOutResult(int code) {
    pending = code;
}

void InOutCheck() {
    if (pending == 0)
        return;
    const int code = pending;
    pending = 0;
    throw EInOutError(code);
}

} // namespace rtl
