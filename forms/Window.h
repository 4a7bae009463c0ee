// The window core. Every window of the library belongs to a TWindow: a message enters at one of
// the two static procedures (WindowProc for the library's own classes, SubclassProc for the
// system's controls), finds its object and reaches the one virtual HandleMessage, inside the
// library's only error barrier (RunGuarded).
#pragma once

#include "Handles.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms {

// Shows the exception being handled; called from the barrier's catch block. The layer above
// installs it (the application object does); nothing it throws leaves the barrier.
using TExceptionReporter = void (*)(void* context);
void SetExceptionReporter(TExceptionReporter reporter, void* context);

// Runs `body(context)`; whatever leaves it goes to the installed reporter and stops there.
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

// How one window is made.
struct TWindowParams {
    const wchar_t* ClassName;
    const wchar_t* Text = L"";
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    HWND Parent = nullptr;
};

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
    virtual TControl* AsControl() { return nullptr; }

protected:
    // Creates and owns the window. For a registered class of ours messages reach HandleMessage
    // from the first (WM_NCCREATE) on; for a system class, from when it exists. Null when the
    // system refuses.
    HWND CreateWindowHandle(const TWindowParams& params);
    // Destroys the owned window now, its last messages going to its class alone: for a holder
    // whose members (a font) the window uses until it goes.
    void DestroyHandle();
    // Routes the messages of a system window another made (a combo box's edit field) here while
    // this object lives; the window stays its maker's.
    void Attach(HWND window);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window class's own handling.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend const wchar_t* RegisterWindowClass(const TWindowClass& windowClass);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // The routed object whose window is `window`, or none.
    static TWindow* Routed(HWND window);
    void Route(HWND window);
    // Messages no longer come here. `lastMessage`: the window is handling its WM_NCDESTROY, after
    // which nothing reaches it.
    void Detach(bool lastMessage = false);

    // The procedure that ours replaced in a system window we subclass. Made when the window is
    // subclassed, it outlives the object where another procedure has come in front of ours since,
    // so that messages that still come through ours go on to it (Window.cpp).
    struct TReplaced {
        HWND Window;
        WNDPROC Procedure;
        TReplaced* Next = nullptr;
    };
    // Such a window's messages after its object went: on to the procedure ours replaced.
    static LRESULT PassLeftInChain(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static TReplaced* firstLeftInChain_;

    HWND window_ = nullptr;
    // Null for a class of ours.
    std::unique_ptr<TReplaced> replaced_;
    // The next object whose window's messages are routed (Window.cpp).
    TWindow* nextRouted_ = nullptr;
    TWindowHandle owned_;
};

} // namespace forms
