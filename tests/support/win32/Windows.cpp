#include "support/win32/Windows.h"

#include <iterator>

namespace win32test {

namespace {

struct TWindowQuery {
    DWORD processId;
    const std::wstring* className;
    const std::wstring* text; // nullptr: any text
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto& query = *reinterpret_cast<TWindowQuery*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    const bool matches = (query.processId == 0 || owner == query.processId) &&
                         ClassOf(window) == *query.className &&
                         (query.text == nullptr || WindowText(window) == *query.text);
    if (matches)
        query.found = window;
    return !matches;
}

} // namespace

std::wstring ClassOf(HWND window) {
    wchar_t name[256];
    const int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring(name, length > 0 ? length : 0);
}

std::wstring WindowText(HWND window) {
    const UINT timeoutMs = 5000;
    // The text may grow between asking its length and reading it, and the read would cut it
    // short: the buffer has room for one character more, and a read that fills it is repeated.
    const int attempts = 10;
    std::wstring text;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        DWORD_PTR length = 0;
        if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, timeoutMs,
                                   &length))
            return {};
        text.assign(length + 2, L'\0');
        DWORD_PTR copied = 0;
        if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                                   reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                                   timeoutMs, &copied))
            return {};
        text.resize(copied);
        if (copied <= length)
            break;
    }
    return text;
}

std::string Utf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring FromUtf8(const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), length));
    return text;
}

std::wstring Describe(HWND window) {
    if (window == nullptr || !::IsWindow(window))
        return L"no window";
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return ClassOf(window) + L" \"" + WindowText(window) + L"\" of process " +
           std::to_wstring(process) +
           (process == ::GetCurrentProcessId() ? L" (this test's)" : L"");
}

RECT RectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

POINT CentreOf(HWND window) {
    const RECT rect = RectOf(window);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

HWND FindTopLevel(DWORD processId, const std::wstring& className) {
    TWindowQuery query{processId, &className, nullptr, nullptr};
    ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text) {
    TWindowQuery query{0, &className, &text, nullptr};
    ::EnumChildWindows(parent, MatchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

std::vector<HWND> Descendants(HWND parent, const std::wstring& className) {
    struct TQuery {
        const std::wstring* className;
        std::vector<HWND> found;
    } query{&className, {}};
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM parameter) -> BOOL {
            auto& q = *reinterpret_cast<TQuery*>(parameter);
            if (ClassOf(child) == *q.className)
                q.found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&query));
    return query.found;
}

} // namespace win32test
