// The window core. Every window of the library belongs to a TWindow: a message enters at one of
// the two static procedures (WindowProc for the library's own classes, SubclassProc for the
// system's controls), finds its object and reaches the one virtual HandleMessage, inside the
// library's only error barrier (RunGuarded).
#pragma once

#include "Handles.h"

#include <windows.h>

#include <type_traits>

namespace forms {

// Runs `body(context)`; an exception that leaves it goes to the error report and stops there.
void RunGuarded(void (*body)(void* context), void* context);

// The same for any callable.
template <class TBody> void Guarded(TBody&& body) {
    RunGuarded([](void* context) { (*static_cast<std::remove_reference_t<TBody>*>(context))(); },
               &body);
}

// A window class of ours, registered once; its windows' messages reach their TWindow objects.
struct TWindowClass {
    const wchar_t* Name;
    UINT Style = 0;
    HBRUSH Background = nullptr;
    HICON Icon = nullptr;
};
// Registers the class unless it exists; returns its name.
const wchar_t* RegisterWindowClass(const TWindowClass& windowClass);

class TControl;

// The root of the library's classes.
class TObject {
public:
    virtual ~TObject() = default;
};

class TWindow : public TObject {
public:
    TWindow() = default;
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    HWND Handle() const { return window_; }
    // The object whose messages `window` brings, or none.
    static TWindow* FromHandle(HWND window);
    // The object as a control, or none when it is not one (the application's window, a
    // timer's, a combo box's edit field).
    TControl* AsControl() const { return asControl_; }

protected:
    // Creates and owns the window. For a registered class of ours messages reach HandleMessage
    // from the first (WM_NCCREATE) on; for a system class, from when it exists. Null when the
    // system refuses.
    HWND CreateWindowHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text,
                            DWORD style, int left, int top, int width, int height, HWND parent);
    // Destroys the owned window now, its last messages going to its class alone: for a holder
    // whose members (a font) the window uses until it goes.
    void DestroyHandle();
    // Routes the messages of a system window another made (a combo box's edit field) here while
    // this object lives; the window stays its maker's.
    void Attach(HWND window);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window class's own handling.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // The object itself when it is a control; the control sets it.
    TControl* asControl_ = nullptr;

private:
    friend const wchar_t* RegisterWindowClass(const TWindowClass& windowClass);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Route(HWND window);
    void Subclass();
    // Messages no longer come here.
    void Detach();

    HWND window_ = nullptr;
    bool subclassed_ = false;
    TWindowHandle owned_;
};

} // namespace forms
