// The Win32 seam itself, where a fault would go unseen behind the fake: the sessions the shutdown
// request chooses its call by.
#include "os/win32/Win32Os.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The process's session through another documented route than the seam's ProcessIdToSessionId:
// the session of the process's own token (GetTokenInformation, TokenSessionId).
std::optional<DWORD> TokenSession() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    DWORD session = 0;
    DWORD length = 0;
    const BOOL read =
        ::GetTokenInformation(token, TokenSessionId, &session, sizeof session, &length);
    ::CloseHandle(token);
    if (!read)
        return std::nullopt;
    return session;
}

// Both sessions are known here (Wine gives both as 1; a Windows desktop has a console session
// whenever none is being attached or detached): a seam that lost either would send every request
// down ExitWindowsEx, the path that can leave the machine running from another session.
TEST(Win32Os, KnowsTheProcesssSessionAndTheConsoles) {
    os::TWin32Os system;
    const std::optional<DWORD> token = TokenSession();
    ASSERT_TRUE(token.has_value())
        << "the token's session cannot be read, error " << ::GetLastError();
    EXPECT_EQ(system.GetProcessSessionId(), token) << "the process's session";
    EXPECT_TRUE(system.GetConsoleSessionId().has_value()) << "the console's session";
}

} // namespace
