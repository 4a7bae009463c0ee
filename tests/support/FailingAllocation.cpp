// Replaces the program's operator new (the default operator delete frees what it returns).
#include "support/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {
bool failNext = false;
}

void FailNextAllocation() {
    failNext = true;
}

void* operator new(std::size_t size) {
    if (failNext) {
        failNext = false;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size != 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}
