# Shared by every script of the project: where things are, messages, and clean-up on exit.
# Source it; it sets nothing but QV_* variables and qv_* functions.

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
QV_BUILD=$QV_ROOT/build

qv_log() { printf '%s: %s\n' "${0##*/}" "$*" >&2; }
qv_die() {
    qv_log "error: $*"
    exit 1
}

# Clean-up steps run in reverse order of registration when the script exits, however it exits.
QV_CLEANUPS=()
qv_at_exit() { QV_CLEANUPS+=("$1"); }
qv_run_cleanups() {
    local i
    for ((i = ${#QV_CLEANUPS[@]} - 1; i >= 0; i--)); do
        eval "${QV_CLEANUPS[i]}" || true
    done
    QV_CLEANUPS=()
}
trap qv_run_cleanups EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# qv_poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after SECONDS.
qv_poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
