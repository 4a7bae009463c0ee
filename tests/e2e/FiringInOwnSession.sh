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
fail() {
    echo "FAILED ($QV_WINE_LOCALE): $*" >&2
    echo "--- the driver's exit code: $driver_status" >&2
    echo "--- what the driver saw:" >&2
    cat "$work/seen" >&2 2>/dev/null || true
    echo "--- what Wine said while the driver ran:" >&2
    tail -n 20 "$work/driver-errors" >&2 2>/dev/null || true
    echo "--- the program's standard output:" >&2
    cat -A "$work/stdout" >&2
    exit 1
}

# A session apart: the shutdown ends every program of it.
qv_session_start
"$QV_WINE" "$exe" </dev/null >"$work/stdout" 2>/dev/null &
program=$!
driver_status=0
"$QV_WINE" "$driver" "$(qv_windows_path "$work/seen")" </dev/null >/dev/null 2>"$work/driver-errors" ||
    driver_status=$?

grep -q '^failed' "$work/seen" && fail "a step failed"
# Ended, or ended and not yet waited for.
program_ended() { [[ $(ps -o stat= -p "$program" 2>/dev/null) != [^Z]* ]]; }
qv_poll 60 program_ended || fail "Quorvandel.exe still runs after the shutdown request"
wait "$program" || true

((driver_status != 3)) || fail "the shutdown did not end the driver"
ticks=$(grep -c '^tick ' "$work/seen" || true)
((ticks >= 3)) || fail "fewer than 3 distinct captions while armed"
grep '^tick ' "$work/seen" | grep -qvxE "tick -Quorvandel-$clock" &&
    fail "a caption not of the form -Quorvandel-$clock"
grep -qxE "cancelled -Quorvandel-$clock" "$work/seen" || fail "no clock caption at cancelling"
grep -q '^changed ' "$work/seen" && fail "the caption changed after cancelling"
grep -qx 'fired ShutDownします。' "$work/seen" || fail "arming the current minute did not fire"
[[ ! -s $work/stdout ]] || fail "the program wrote to its standard output"
echo "$QV_WINE_LOCALE: ticked, stopped, fired and ended with an empty standard output"
