// The thread's top-level windows that an error report disables: the visible, enabled ones, as
// Windows enumerates them.
#pragma once

#include <windows.h>

#include <exception>
#include <vector>

namespace forms {

// What the enumeration gathers. Windows calls Add from its own frames, which no exception may
// cross: a window that cannot be added stops the enumeration, and the failure is kept, to be
// thrown once the enumeration has returned.
struct TWindowList {
    std::vector<HWND> Windows;
    std::exception_ptr Failure;

    // The enumeration's callback; `list` is a TWindowList. Never throws.
    static BOOL CALLBACK Add(HWND window, LPARAM list);
};

// The thread's visible, enabled top-level windows. Throws what adding one to the list threw.
std::vector<HWND> EnabledThreadWindows();

} // namespace forms
