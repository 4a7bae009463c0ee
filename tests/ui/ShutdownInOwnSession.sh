#!/usr/bin/env bash
# ShutdownInOwnSession.sh CHILD: runs CHILD (ShutdownChild.cpp) with the real operating system in a
# Wine session of its own, which its shutdown request ends, and checks from outside: the sequence
# enabled the shutdown privilege, asked for a planned forced shutdown, closed its token, reported
# no failed step, and the end of the session ended the child. The calls and their arguments come
# from Wine's relay log.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- the child's standard output:" >&2
    cat -A "$work/out" >&2
    echo "--- the calls seen:" >&2
    printf '%s\n' "${seen[@]}" >&2
    exit 1
}

# The relay log runs to some 100 MB: keep only the lines of the calls that matter, as it comes.
calls='Call advapi32\.(OpenProcessToken|LookupPrivilegeValueA|AdjustTokenPrivileges)\(|user32\.ExitWindowsEx\(|Call KERNEL32\.CloseHandle\('
{
    status=0
    WINEDEBUG=+relay env -u QV_SESSION "$root/scripts/wine-exec" "$1" 2>&1 >"$work/out" ||
        status=$?
    echo "$status" >"$work/status"
} | { grep -a -E "$calls" || true; } >"$work/calls"
status=$(<"$work/status")

# What the sequence asked of the system, in order; the token is named by the handle it got.
seen=()
token=
while IFS= read -r line; do
    if [[ $line =~ Call\ advapi32\.OpenProcessToken\(ffffffffffffffff,00000028, ]]; then
        seen+=("OpenProcessToken(own process, 0x28)")
    elif [[ $line =~ Call\ advapi32\.LookupPrivilegeValueA\(00000000,[0-9a-f]+\ \"SeShutdownPrivilege\", ]]; then
        seen+=("LookupPrivilegeValueA(local system, SeShutdownPrivilege)")
    elif [[ $line =~ Call\ advapi32\.AdjustTokenPrivileges\(([0-9a-f]+),00000000,[0-9a-f]+,00000000,00000000, ]]; then
        token=${BASH_REMATCH[1]}
        seen+=("AdjustTokenPrivileges(token, not all, new state, 0, no previous state)")
    elif [[ $line =~ Call\ user32\.ExitWindowsEx\(([0-9a-f]+),([0-9a-f]+)\) ]]; then
        seen+=("ExitWindowsEx(${BASH_REMATCH[1]}, ${BASH_REMATCH[2]})")
    elif [[ $line =~ Ret\ \ user32\.ExitWindowsEx\(\)\ retval=([0-9a-f]+) ]]; then
        seen+=("ExitWindowsEx answered ${BASH_REMATCH[1]}")
    elif [[ -n $token && $line =~ Call\ KERNEL32\.CloseHandle\($token\) ]]; then
        # Later checks of the child may get the same handle value again.
        token=
        seen+=("CloseHandle(token)")
    fi
done <"$work/calls"

expected=(
    "OpenProcessToken(own process, 0x28)"
    "LookupPrivilegeValueA(local system, SeShutdownPrivilege)"
    "AdjustTokenPrivileges(token, not all, new state, 0, no previous state)"
    "ExitWindowsEx(00000005, 80000000)"
    "ExitWindowsEx answered 00000001"
    "CloseHandle(token)"
)
[[ "${seen[*]}" == "${expected[*]}" ]] || fail "the calls differ from: ${expected[*]}"

case $status in
10) fail "the child did not find itself under Wine" ;;
11) fail "the sequence raised an I/O error" ;;
12) fail "the child was still running a minute after the shutdown request" ;;
esac

# No step name: every step succeeded. The privilege was off before the sequence and on after it.
[[ $(<"$work/out") == $'before: disabled\r\nafter: enabled\r\nshutdown requested\r' ]] ||
    fail "unexpected standard output"
echo "the session's shutdown ended the child (exit status $status)"
