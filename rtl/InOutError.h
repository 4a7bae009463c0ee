// The run-time library's I/O result: a failed text-stream operation leaves its code pending, and
// the I/O check after a line turns a pending code into an EInOutError.
#pragma once

#include "rtl/Exceptions.h"

namespace rtl {

// I/O error: the file is not open for output (the standard output has no usable handle).
inline constexpr int FileNotOpenForOutput = 105;

// An I/O operation failed; the code is the run-time library's or the operating system's.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int ErrorCode() const noexcept { return code_; }

private:
    int code_;
};

// The message shown for an I/O error code.
std::string InOutErrorMessage(int code);

// Leaves `code` pending for the next I/O check.
void SetInOutResult(int code);

// The I/O check after a line: when a code is pending, clears it and raises EInOutError with it.
void InOutCheck();

} // namespace rtl
