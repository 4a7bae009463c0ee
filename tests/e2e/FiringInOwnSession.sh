#!/usr/bin/env bash
# FiringInOwnSession.sh EXE DRIVER LOCALE: runs Quorvandel.exe in a Wine session of its own in the
# Unix LOCALE (which chooses the Windows one), standard output redirected to a file, and
# FiringDriver beside it, then judges from outside what the driver saw before the shutdown ended
# both: a time that is not now ticks the caption once a second in the locale's form and does not
# fire; cancelling stops the caption; arming the current minute announces the shutdown, the
# session's end ends the program, and its standard output stays empty.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/common.sh"
source "$root/scripts/lib/display.sh"
source "$root/scripts/lib/wine.sh"

(($# == 3)) || qv_die "usage: FiringInOwnSession.sh EXE DRIVER LOCALE"
exe=$1 driver=$2
export QV_WINE_LOCALE=$3
# The caption: "-Quorvandel-" and the long time in the locale's form.
case $QV_WINE_LOCALE in
ja_JP.*) clock='[0-9]{1,2}:[0-9]{2}:[0-9]{2}' ;;
en_US.*) clock='[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)' ;;
fi_FI.*) clock='[0-9]{1,2}\.[0-9]{2}\.[0-9]{2}' ;;
*) qv_die "no caption form known for $QV_WINE_LOCALE" ;;
esac

work=$(mktemp -d)
qv_at_exit "rm -rf '$work'"
# What tells a shutdown from a crash or a session that went down: how each ended and when, the
# lines the driver wrote (the first as soon as it runs), and what Wine wrote for each.
program_status=running program_end=running driver_end=running
fail() {
    echo "FAILED ($QV_WINE_LOCALE): $*" >&2
    echo "--- the driver's exit code: $driver_status, it ended $driver_end s after the start" >&2
    echo "--- the program's exit code: $program_status, it ended $program_end s after the start" >&2
    echo "--- the session's wineserver: $(session_state)" >&2
    echo "--- who asked for the session's end: $(session_ender)" >&2
    # Each desktop's start and end, and the closing messages it got (WM_CLOSE, WM_SYSCOMMAND), by
    # the log of whoever started that desktop.
    echo "--- the session's desktop windows:" >&2
    grep -HE 'message loop (starting|exiting)|got msg (0010|0112) ' "$QV_SESSION/desktop.log" \
        "$work/program-errors" "$work/driver-errors" 2>/dev/null | sed 's|^.*/||' >&2 || true
    echo "--- what the driver saw:" >&2
    cat "$work/seen" >&2 2>/dev/null || true
    echo "--- what Wine said while the driver ran:" >&2
    grep -v ':trace:' "$work/driver-errors" 2>/dev/null | tail -n 20 >&2 || true
    echo "--- what Wine said while the program ran:" >&2
    grep -v ':trace:' "$work/program-errors" 2>/dev/null | tail -n 20 >&2 || true
    echo "--- the program's standard output:" >&2
    cat -A "$work/stdout" >&2
    exit 1
}
# Whether the session's wineserver still runs: a server of this user with the session's prefix.
session_state() {
    local dir
    for dir in /proc/[0-9]*; do
        [[ $(cat "$dir/comm" 2>/dev/null) == wineserver* ]] || continue
        tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        echo "still up"
        return
    done
    echo "gone"
}

# Who ended the session: the wineboot that ends one inherits the standard error of whoever asked
# (the program's shutdown request, the driver, or the Close of the desktop window in the explorer
# that the session's start-up made), and its trace goes there.
session_ender() {
    local log
    for log in "$work/program-errors:the program" "$work/driver-errors:the driver" \
        "$QV_SESSION/desktop.log:the desktop (explorer)"; do
        grep -q ':trace:wineboot:' "${log%%:*}" 2>/dev/null && echo "${log#*:}" && return
    done
    echo "nobody of the session (no wineboot trace)"
}

# A session apart: the shutdown ends every program of it. Its programs trace what tells who ended
# it: wineboot, and every message the desktop window gets.
export WINEDEBUG=-all,err+all,+wineboot,+explorer
qv_session_start
start=$SECONDS
"$QV_WINE" "$exe" </dev/null >"$work/stdout" 2>"$work/program-errors" &
program=$!
driver_status=0
"$QV_WINE" "$driver" "$(qv_windows_path "$work/seen")" </dev/null >/dev/null 2>"$work/driver-errors" ||
    driver_status=$?
driver_end=$((SECONDS - start))

# Ended, or ended and not yet waited for.
program_ended() { [[ $(ps -o stat= -p "$program" 2>/dev/null) != [^Z]* ]]; }
if qv_poll 60 program_ended; then
    program_end=$((SECONDS - start))
    program_status=0
    wait "$program" || program_status=$?
fi
grep -q '^failed' "$work/seen" && fail "a step failed"
[[ $program_status != running ]] || fail "Quorvandel.exe still runs after the shutdown request"

((driver_status != 3)) || fail "the shutdown did not end the driver"
ticks=$(grep -c '^tick ' "$work/seen" || true)
((ticks >= 3)) || fail "fewer than 3 distinct captions while armed"
grep '^tick ' "$work/seen" | grep -qvxE "tick -Quorvandel-$clock" &&
    fail "a caption not of the form -Quorvandel-$clock"
grep -qxE "cancelled -Quorvandel-$clock" "$work/seen" || fail "no clock caption at cancelling"
grep -q '^changed ' "$work/seen" && fail "the caption changed after cancelling"
grep -qx 'fired ShutDownします。' "$work/seen" || fail "arming the current minute did not fire"
[[ ! -s $work/stdout ]] || fail "the program wrote to its standard output"
echo "$QV_WINE_LOCALE: ticked, stopped, fired and ended with an empty standard output" \
    "(the program's exit code $program_status, the driver's $driver_status)"
