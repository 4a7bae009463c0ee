// The exception kinds the program raises and the application's error report shows.
// Messages are Shift-JIS byte strings.
#pragma once

#include <exception>
#include <string>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The silent kind: it leaves a handler like any error, but the error report shows nothing.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// The system could not provide a resource, such as a window timer.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace rtl
