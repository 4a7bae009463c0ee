#include "support/win32/RestrictedToken.h"

#include <stdexcept>
#include <string>

namespace win32test {

namespace {

TRestrictedTokenStandIn::TCall createRestrictedToken = ::CreateRestrictedToken;

[[noreturn]] void Failed(const char* call) {
    throw std::runtime_error(std::string("cannot make the token without the shutdown privilege: ") +
                             call + " failed, error " + std::to_string(::GetLastError()));
}

} // namespace

THandle TokenWithoutShutdown() {
    // The access CreateRestrictedToken needs (duplicate), and the access the new token's handle
    // takes over from this one, which CreateProcessAsUserW needs (query, duplicate, assign).
    HANDLE opened = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(),
                            TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY, &opened))
        Failed("OpenProcessToken");
    const THandle own(opened);
    LUID_AND_ATTRIBUTES shutdown{};
    if (!::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &shutdown.Luid))
        Failed("LookupPrivilegeValueW");
    HANDLE restricted = nullptr;
    if (!createRestrictedToken(own.get(), 0, 0, nullptr, 1, &shutdown, 0, nullptr, &restricted))
        Failed("CreateRestrictedToken");
    return THandle(restricted);
}

TRestrictedTokenStandIn::TRestrictedTokenStandIn(TCall call) : previous_(createRestrictedToken) {
    createRestrictedToken = call;
}

TRestrictedTokenStandIn::~TRestrictedTokenStandIn() {
    createRestrictedToken = previous_;
}

} // namespace win32test
