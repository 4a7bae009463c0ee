#include "ThreadWindows.h"

#include <utility>

namespace forms {

BOOL CALLBACK TWindowList::Add(HWND window, LPARAM list) {
    auto& self = *reinterpret_cast<TWindowList*>(list);
    try {
        if (::IsWindowVisible(window) && ::IsWindowEnabled(window))
            self.Windows.push_back(window);
        return TRUE;
    } catch (...) {
        self.Failure = std::current_exception();
        return FALSE;
    }
}

std::vector<HWND> EnabledThreadWindows() {
    TWindowList list;
    ::EnumThreadWindows(::GetCurrentThreadId(), &TWindowList::Add, reinterpret_cast<LPARAM>(&list));
    if (list.Failure)
        std::rethrow_exception(list.Failure);
    return std::move(list.Windows);
}

} // namespace forms
