#include "HintPlacement.h"

#include <algorithm>

namespace forms {

THintPoint PlaceHint(THintPoint cursor, long cursorHeight, long width, long height,
                     const THintArea& workArea) {
    const long x = std::min(cursor.X, workArea.Right - width);
    const long y = std::min(cursor.Y + cursorHeight, workArea.Bottom - height);
    return {std::max(x, workArea.Left), std::max(y, workArea.Top)};
}

} // namespace forms
