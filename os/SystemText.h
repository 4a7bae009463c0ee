// Reading a text that the system hands out in two calls: the first answers the length needed, the
// second fills a buffer of that length and answers how much it wrote. Portable, so its rule can be
// checked on any platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace os {

// `read(buffer, capacity)` answers units counting the terminating NUL, 0 on failure; with no buffer
// it answers the capacity needed. The setting may change between the two calls, so the text is as
// long as the second call says, never the first.
template <class TRead> std::optional<std::wstring> ReadSystemText(TRead read) {
    const int needed = read(nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    const int written = read(text.data(), needed);
    if (written <= 0 || written > needed)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(written - 1));
    return text;
}

} // namespace os
