# An X display for Wine: the user's own when there is one, else an Xvfb of our own that stops when
# the script exits.

# Width and height of our own screen, the same as Wine's virtual desktop so that a screenshot of
# the root window is the whole Windows desktop.
QV_SCREEN=1024x768

qv_display_usable() { [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; }

# qv_display_start: starts Xvfb on a free display number (Xvfb picks it and tells us through
# -displayfd, so two scripts starting at once cannot collide), exports DISPLAY and keeps the
# server's process id in QV_XVFB_PID (not exported: it is this script's own).
qv_display_start() {
    local number_file pid
    number_file=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${QV_SCREEN}x24" -dpi 96 3>"$number_file" \
        >/dev/null 2>&1 &
    pid=$!
    QV_XVFB_PID=$pid
    qv_at_exit "kill $pid 2>/dev/null; wait $pid 2>/dev/null"
    qv_poll 30 qv_xvfb_answered "$number_file" "$pid" || true
    DISPLAY=:$(<"$number_file")
    rm -f "$number_file"
    [[ $DISPLAY != : ]] || qv_die "Xvfb did not start"
    export DISPLAY
}

# Whether Xvfb has written its display number into FILE, or its process PID has ended.
qv_xvfb_answered() { [[ -s $1 ]] || ! kill -0 "$2" 2>/dev/null; }

# qv_display_ensure: keeps a usable $DISPLAY, or starts our own.
qv_display_ensure() {
    qv_display_usable || qv_display_start
}

# qv_window_shown PROGRAM: whether PROGRAM (its file name, as Wine names its X windows) shows a
# window on screen larger than the 1x1 pixel helpers that every Wine program owns.
qv_window_shown() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v program="(\"${1,,}\"" '
            index(tolower($0), program) && $0 !~ / 1x1\+/ { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# qv_window_wait PROGRAM SECONDS: waits until qv_window_shown PROGRAM.
qv_window_wait() { qv_poll "$2" qv_window_shown "$1"; }

# qv_screenshot_settled FILE SECONDS: saves a screenshot of the whole screen as FILE (PNG) once two
# in a row show the same pixels, so that a window still painting is not caught half-drawn.
qv_screenshot_settled() {
    local shot=$1.tmp.png previous="" current deadline=$((SECONDS + $2))
    qv_at_exit "rm -f '$shot'"
    while ((SECONDS < deadline)); do
        import -window root "$shot"
        current=$(identify -format '%#' "$shot")
        if [[ $current == "$previous" ]]; then
            mv "$shot" "$1"
            return 0
        fi
        previous=$current
        sleep 0.2
    done
    return 1
}
