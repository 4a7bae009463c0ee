// Windows' keyboard-cue state (whether focus marks and access keys show), kept for a top-level
// window and its descendants as user32 keeps it, for a test under Wine, whose windows keep none
// and answer every WM_QUERYUISTATE with 0.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

namespace win32test {

// While it lives, the window and its descendants (those that exist when it is made) follow
// Windows' rules: WM_CHANGEUISTATE goes up to the top-level window, which sends itself
// WM_UPDATEUISTATE when the state changes; WM_UPDATEUISTATE sets a window's state and goes down
// to its children; WM_QUERYUISTATE answers the window's state. Every window starts with none set.
class TUiState {
public:
    explicit TUiState(HWND top);
    ~TUiState();
    TUiState(const TUiState&) = delete;
    TUiState& operator=(const TUiState&) = delete;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR id, DWORD_PTR self);
    void Change(HWND window, WPARAM change);
    void Update(HWND window, WPARAM change);

    std::vector<HWND> windows_;
    std::map<HWND, WORD> flags_;
};

} // namespace win32test
