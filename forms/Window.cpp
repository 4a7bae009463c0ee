#include "Window.h"

namespace forms {

namespace {

// The first of the objects whose windows' messages come to them, each naming the next: the one
// place a window's object is kept, for our classes and for the system's windows we subclass alike.
// In the process itself, not a window property, which Wine keeps in its server: a round trip for
// every message. Linking allocates nothing, so routing cannot fail. The windows of the program all
// live on one thread.
TWindow* firstRouted = nullptr;

TExceptionReporter reporter = nullptr;
void* reporterContext = nullptr;

} // namespace

// The system windows that ours stays in the chain of after their objects went, each until its
// WM_NCDESTROY.
TWindow::TReplaced* TWindow::firstLeftInChain_ = nullptr;

void SetExceptionReporter(TExceptionReporter newReporter, void* context) {
    reporter = newReporter;
    reporterContext = context;
}

void RunGuarded(void (*body)(void* context), void* context) {
    try {
        body(context);
    } catch (...) {
        // Nothing may unwind through the system's frames that called us, not even a report that
        // failed to show.
        try {
            if (reporter != nullptr)
                reporter(reporterContext);
        } catch (...) {
        }
    }
}

const wchar_t* RegisterWindowClass(const TWindowClass& windowClass) {
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (::GetClassInfoExW(module, windowClass.Name, &wc))
        return windowClass.Name;
    wc.style = windowClass.Style;
    wc.lpfnWndProc = &TWindow::WindowProc;
    wc.hInstance = module;
    wc.hIcon = windowClass.Icon;
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = windowClass.Background;
    wc.lpszClassName = windowClass.Name;
    ::RegisterClassExW(&wc);
    return windowClass.Name;
}

TWindow::~TWindow() {
    DestroyHandle();
}

void TWindow::DestroyHandle() {
    Detach();
    owned_.Reset();
}

TWindow* TWindow::FromHandle(HWND window) {
    if (window == nullptr || ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId())
        return nullptr;
    return Routed(window);
}

TWindow* TWindow::Routed(HWND window) {
    for (TWindow* object = firstRouted; object != nullptr; object = object->nextRouted_)
        if (object->window_ == window)
            return object;
    return nullptr;
}

HWND TWindow::CreateWindowHandle(const TWindowParams& params) {
    const HWND window = ::CreateWindowExW(
        params.ExStyle, params.ClassName, params.Text, params.Style, params.Left, params.Top,
        params.Width, params.Height, params.Parent, nullptr, ::GetModuleHandleW(nullptr), this);
    if (window == nullptr)
        return nullptr;
    owned_.Reset(window);
    // A system class never saw WM_NCCREATE through WindowProc.
    if (window_ != window)
        Attach(window);
    return window;
}

void TWindow::Attach(HWND window) {
    // Made first, so that nothing need be allocated when the object goes.
    replaced_ = std::make_unique<TReplaced>(TReplaced{window, nullptr});
    Route(window);
    // Through the window's own procedure, not comctl32's SetWindowSubclass, whose chain Wine keeps
    // in a window property: three round trips to its server for every message.
    replaced_->Procedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
}

void TWindow::Route(HWND window) {
    window_ = window;
    nextRouted_ = firstRouted;
    firstRouted = this;
}

void TWindow::Detach(bool lastMessage) {
    if (window_ == nullptr)
        return;
    for (TWindow** link = &firstRouted; *link != nullptr; link = &(*link)->nextRouted_) {
        if (*link == this) {
            *link = nextRouted_;
            break;
        }
    }
    nextRouted_ = nullptr;
    if (replaced_ != nullptr) {
        if (::GetWindowLongPtrW(window_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SubclassProc))
            ::SetWindowLongPtrW(window_, GWLP_WNDPROC,
                                reinterpret_cast<LONG_PTR>(replaced_->Procedure));
        else if (!lastMessage) {
            // Someone has put another procedure in front of ours since, which passes messages on
            // to ours: ours stays in the chain and passes them on to the one it replaced.
            replaced_->Next = firstLeftInChain_;
            firstLeftInChain_ = replaced_.release();
        }
        replaced_.reset();
    }
    window_ = nullptr;
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        static_cast<TWindow*>(create->lpCreateParams)->Route(window);
    }
    if (TWindow* self = Routed(window))
        return self->Dispatch(message, wParam, lParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TWindow* self = Routed(window))
        return self->Dispatch(message, wParam, lParam);
    return PassLeftInChain(window, message, wParam, lParam);
}

LRESULT TWindow::PassLeftInChain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (TReplaced** link = &firstLeftInChain_; *link != nullptr; link = &(*link)->Next) {
        if ((*link)->Window != window)
            continue;
        const WNDPROC procedure = (*link)->Procedure;
        // The window's last message: its entry goes with it.
        if (message == WM_NCDESTROY) {
            const std::unique_ptr<TReplaced> dropped(*link);
            *link = dropped->Next;
        }
        return ::CallWindowProcW(procedure, window, message, wParam, lParam);
    }
    // Ours is in a window's chain only while its object lives or while it has an entry here.
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    Guarded([&] { result = HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        // Destroyed from outside (with its parent or owner): nothing is left to destroy.
        Detach(true);
        owned_.Release();
    }
    return result;
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT TWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (replaced_ != nullptr)
        return ::CallWindowProcW(replaced_->Procedure, window_, message, wParam, lParam);
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace forms
