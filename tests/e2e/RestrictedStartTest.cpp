// Every program a test starts runs without the shutdown privilege, read back from the started
// process; a start whose restricted token cannot be made fails, never falling back to the full
// token.
#include "QuorvandelTest.h"

#include "support/win32/Privileges.h"
#include "support/win32/RestrictedToken.h"

#include <stdexcept>
#include <string>

namespace {

using RestrictedStartTest = QuorvandelTest;

TEST_F(RestrictedStartTest, TheProgramRunsWithoutTheShutdownPrivilege) {
    EXPECT_EQ(win32test::PrivilegeState(process_->Handle(), SE_SHUTDOWN_NAME), "not held")
        << "this test process's own: "
        << win32test::PrivilegeState(::GetCurrentProcess(), SE_SHUTDOWN_NAME);
}

BOOL WINAPI RefuseToRestrict(HANDLE, DWORD, DWORD, PSID_AND_ATTRIBUTES, DWORD, PLUID_AND_ATTRIBUTES,
                             DWORD, PSID_AND_ATTRIBUTES, PHANDLE) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(RestrictedStartFailureTest, AStartWhoseTokenCannotBeMadeFailsAndStartsNothing) {
    const win32test::TRestrictedTokenStandIn refusing(&RefuseToRestrict);
    try {
        const auto process = win32test::TProcess::Start(win32test::ExeUnderTest());
        ADD_FAILURE() << "the program was started all the same, process " << process.Id();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "cannot make the token without the shutdown privilege: "
                                   "CreateRestrictedToken failed, error 5");
    }
}

} // namespace
