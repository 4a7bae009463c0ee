// The standard library reports its own failures (a string grown past its limit, an index out of
// range) through the helpers below. The program supplies them: the failures that carry a text
// become the program's own exception, so the error report shows them like any other error.
//
// Supplying every helper also keeps the library's own versions out of the exe, and with them its
// exception classes and the copy-on-write strings those carry, about 50 KB. That is why this file
// is linked into the program as an object of its own, ahead of the standard library.
#include "rtl/Exceptions.h"

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>

namespace {

[[noreturn]] void Raise(const char* text) {
    throw rtl::Exception(text);
}

// The library's formats hold only %s and %zu; a percent sign followed by anything else is kept as
// it stands. Formatted here rather than by vsnprintf, which would bring the C library's whole
// printf, about 20 KB.
std::string Format(const char* format, va_list arguments) {
    std::string text;
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            text += va_arg(arguments, const char*);
            p += 1;
        } else if (p[0] == '%' && p[1] == 'z' && p[2] == 'u') {
            char digits[24];
            char* const end =
                std::to_chars(digits, digits + sizeof digits, va_arg(arguments, std::size_t)).ptr;
            text.append(digits, end);
            p += 2;
        } else {
            text += *p;
        }
    }
    return text;
}

} // namespace

namespace std {

void __throw_logic_error(const char* text) {
    Raise(text);
}
void __throw_domain_error(const char* text) {
    Raise(text);
}
void __throw_invalid_argument(const char* text) {
    Raise(text);
}
void __throw_length_error(const char* text) {
    Raise(text);
}
void __throw_out_of_range(const char* text) {
    Raise(text);
}
void __throw_runtime_error(const char* text) {
    Raise(text);
}
void __throw_range_error(const char* text) {
    Raise(text);
}
void __throw_overflow_error(const char* text) {
    Raise(text);
}
void __throw_underflow_error(const char* text) {
    Raise(text);
}

void __throw_out_of_range_fmt(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format(format, arguments);
    va_end(arguments);
    Raise(text.c_str());
}

void __throw_bad_alloc() {
    throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
    throw std::bad_array_new_length();
}
void __throw_bad_cast() {
    throw std::bad_cast();
}
void __throw_bad_typeid() {
    throw std::bad_typeid();
}
void __throw_bad_exception() {
    throw std::bad_exception();
}

} // namespace std
