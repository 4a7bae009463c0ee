// The base of everything a form definition creates: a named component with a window of its own,
// and the event type the program's handlers are bound to.
#pragma once

#include "Window.h"

#include <functional>
#include <string>

namespace forms {

// An event handler; it receives the component that raised the event, or none.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TWindow {
public:
    std::string Name;
};

} // namespace forms
