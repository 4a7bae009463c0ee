#include "Os.h"

#include <cstdlib>

namespace os {

namespace {
TOs* installed = nullptr;
}

TOs& Current() {
    if (installed == nullptr)
        std::abort();
    return *installed;
}

TOsScope::TOsScope(TOs& os) : previous_(installed) {
    installed = &os;
}

TOsScope::~TOsScope() {
    installed = previous_;
}

} // namespace os
