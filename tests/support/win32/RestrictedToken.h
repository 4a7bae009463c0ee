// The token every program a test starts runs with: this process's own, less the shutdown
// privilege, so that no program a test starts can shut down the machine it runs on.
#pragma once

#include "support/win32/Process.h"

#include <windows.h>

namespace win32test {

// A restricted version of this process's primary token (CreateRestrictedToken with
// SeShutdownPrivilege to delete), which CreateProcessAsUserW takes without the assign-token
// privilege. Throws std::runtime_error, naming the call that failed and its error, when it cannot
// be made.
THandle TokenWithoutShutdown();

// While it lives, TokenWithoutShutdown makes its token through CALL in place of
// CreateRestrictedToken: a test's stand-in for a token that cannot be made.
class TRestrictedTokenStandIn {
public:
    using TCall = BOOL(WINAPI*)(HANDLE, DWORD, DWORD, PSID_AND_ATTRIBUTES, DWORD,
                                PLUID_AND_ATTRIBUTES, DWORD, PSID_AND_ATTRIBUTES, PHANDLE);

    explicit TRestrictedTokenStandIn(TCall call);
    ~TRestrictedTokenStandIn();
    TRestrictedTokenStandIn(const TRestrictedTokenStandIn&) = delete;
    TRestrictedTokenStandIn& operator=(const TRestrictedTokenStandIn&) = delete;

private:
    TCall previous_;
};

} // namespace win32test
