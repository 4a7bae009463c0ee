// The base of everything a form definition creates: a named component, and the event type the
// program's handlers are bound to.
#pragma once

#include <functional>
#include <string>

namespace forms {

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; it receives the component that raised the event, or none.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
public:
    std::string Name;
};

} // namespace forms
