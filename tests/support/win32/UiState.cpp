#include "support/win32/UiState.h"

#include <commctrl.h>

namespace win32test {

namespace {

constexpr UINT_PTR SubclassId = 0x5549; // "UI"

WORD Applied(WORD flags, WPARAM change) {
    switch (LOWORD(change)) {
    case UIS_SET:
        return flags | HIWORD(change);
    case UIS_CLEAR:
        return flags & ~HIWORD(change);
    default:
        return flags;
    }
}

} // namespace

TUiState::TUiState(HWND top) {
    windows_.push_back(top);
    ::EnumChildWindows(
        top,
        [](HWND child, LPARAM windows) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(windows)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows_));
    for (HWND window : windows_)
        ::SetWindowSubclass(window, &Proc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

TUiState::~TUiState() {
    for (HWND window : windows_)
        if (::IsWindow(window))
            ::RemoveWindowSubclass(window, &Proc, SubclassId);
}

void TUiState::Change(HWND window, WPARAM change) {
    if ((::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
        ::SendMessageW(::GetParent(window), WM_CHANGEUISTATE, change, 0);
        return;
    }
    if (Applied(flags_[window], change) != flags_[window])
        ::SendMessageW(window, WM_UPDATEUISTATE, change, 0);
}

void TUiState::Update(HWND window, WPARAM change) {
    flags_[window] = Applied(flags_[window], change);
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        ::SendMessageW(child, WM_UPDATEUISTATE, change, 0);
}

LRESULT CALLBACK TUiState::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR self) {
    auto& state = *reinterpret_cast<TUiState*>(self);
    switch (message) {
    case WM_QUERYUISTATE:
        return state.flags_[window];
    case WM_CHANGEUISTATE:
        state.Change(window, wParam);
        return 0;
    case WM_UPDATEUISTATE:
        state.Update(window, wParam);
        // On to the control itself too, which may redraw its marks.
        break;
    default:
        break;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

} // namespace win32test
