// The base of everything a form definition creates: a named component with a window of its own,
// and the event type the program's handlers are bound to.
#pragma once

#include "Window.h"

#include <string>

namespace forms {

// An event handler: a method of an object, called with the component that raised the event, or
// none. Empty until bound.
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    template <class T>
    TNotifyEvent(T* object, void (T::*method)(TObject* sender))
        : object_(object), method_(static_cast<TMethod>(method)) {}

    explicit operator bool() const { return object_ != nullptr; }
    void operator()(TObject* sender) const { (object_->*method_)(sender); }

private:
    using TMethod = void (TObject::*)(TObject* sender);
    TObject* object_ = nullptr;
    TMethod method_ = nullptr;
};

class TComponent : public TWindow {
public:
    std::string Name;
};

} // namespace forms
