// The standard library reports its own failures (a string grown past its limit, an index out of
// range) through the helpers below. The program supplies them: the failures that carry a text
// become the program's own exception, so the error report shows them like any other error.
//
// Supplying every helper also keeps the library's own versions out of the exe, and with them its
// exception classes and the copy-on-write strings those carry, about 50 KB. That is why this file
// is linked into the program as an object of its own, ahead of the standard library.
#include "rtl/Exceptions.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <typeinfo>

namespace {

[[noreturn]] void Raise(const char* text) {
    throw rtl::Exception(text);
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
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Raise(text);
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
