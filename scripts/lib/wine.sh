# The project's Wine: a prefix for each Windows locale, made once under build/ and configured for
# the program, and sessions that run programs in a copy of one. Each session has its own
# wineserver, so programs of one session (a shutdown request ends them all) never touch those of
# another, and runs of the scripts in the same tree at once do not meet.
# Needs common.sh and display.sh.

QV_WINE=/usr/lib/wine/wine64
QV_WINESERVER=/usr/lib/wine/wineserver64
QV_WINE_HOME=$QV_BUILD/wine

# Wine takes the Windows locale, and the conversion of command-line arguments, from the Unix locale:
# QV_WINE_LOCALE chooses it (one of those that setup generates), Japanese unless said otherwise.
qv_wine_locale() { echo "${QV_WINE_LOCALE:-ja_JP.UTF-8}"; }

# qv_wine_env: the environment every Wine program of ours runs with.
qv_wine_env() {
    LANG=$(qv_wine_locale)
    export LANG LC_ALL=$LANG
    export WINESERVER=$QV_WINESERVER
    export WINEDEBUG=${WINEDEBUG:--all}
    # No offer to download Mono or Gecko: the program needs neither, and nothing may wait for a click.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
}

# qv_windows_path PATH: the Windows name of an absolute Unix path (Wine's drive Z: is /).
qv_windows_path() { echo "Z:${1//\//\\}"; }

# The prefix's settings, as regedit imports them. The file is UTF-16LE with a byte-order mark, so
# the full-width font names survive whatever the import's code page is.
qv_prefix_settings() {
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE <<'REG' | sed 's/\x0a\x00/\x0d\x00\x0a\x00/g'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
"LogPixels"=dword:00000060

REG
}

# qv_prefix_ensure: prints the path of the prefix for the chosen locale, made unless it is there
# with these very settings and this Wine. A prefix made in one locale and run in another draws
# its captions in boxes, hence one for each. Needs a display (wineboot shows windows). Scripts
# starting at once wait for each other here.
qv_prefix_ensure() {
    local locale prefix lock stamp
    locale=$(qv_wine_locale)
    prefix=$QV_WINE_HOME/prefix-$locale
    mkdir -p "$QV_WINE_HOME"
    exec {lock}>"$prefix.lock"
    flock "$lock"
    stamp=$( (qv_prefix_settings && "$QV_WINE" --version) | md5sum | cut -d' ' -f1)
    if [[ $(cat "$prefix/.qv-stamp" 2>/dev/null) != "$stamp" ]]; then
        qv_log "creating the Wine prefix $prefix"
        rm -rf "$prefix"
        (
            qv_wine_env
            export WINEPREFIX=$prefix
            "$QV_WINE" wineboot -i >/dev/null 2>&1 || qv_die "wineboot could not make $prefix"
            # Wine's own fonts (the caption buttons' Marlett, each locale's system fonts) are not
            # found where Debian puts them; the Fonts folder is where every Wine looks. A missing
            # or empty font folder copies nothing, without a word.
            shopt -s nullglob
            fonts=(/usr/share/wine/fonts/*)
            ((${#fonts[@]} == 0)) || cp -n "${fonts[@]}" "$prefix/drive_c/windows/Fonts/"
            qv_prefix_settings >"$prefix/settings.reg"
            "$QV_WINE" regedit /S "$(qv_windows_path "$prefix/settings.reg")" >/dev/null 2>&1
            "$QV_WINESERVER" -k 2>/dev/null || true
            "$QV_WINESERVER" -w
        )
        echo "$stamp" >"$prefix/.qv-stamp"
    fi
    exec {lock}>&-
    echo "$prefix"
}

# qv_prefix_copy PREFIX DIR: a prefix of its own at DIR, as PREFIX is now. The DLL stores, most of
# its 700 MB and never written once made, are shared by hard links.
qv_prefix_copy() {
    local shared=(drive_c/windows/system32 drive_c/windows/winsxs) dir
    mkdir "$2"
    tar -C "$1" "${shared[@]/#/--exclude=./}" -cf - . | tar -C "$2" -xf -
    for dir in "${shared[@]}"; do
        cp -al "$1/$dir" "$2/$dir"
    done
}

# Ends what is left of sessions whose script was killed before it could clean up (ctest kills a
# test that runs out of time): their wineserver, their Xvfb, their prefix copy.
qv_sessions_prune() {
    local dir owner xvfb
    for dir in "$QV_WINE_HOME"/session.*; do
        owner=$(cat "$dir/owner" 2>/dev/null) || continue
        kill -0 "$owner" 2>/dev/null && continue
        WINEPREFIX=$dir/prefix "$QV_WINESERVER" -k 2>/dev/null || true
        # Only if that process id is still an Xvfb, not one that the system has given anew.
        if xvfb=$(cat "$dir/xvfb" 2>/dev/null) && [[ $(cat "/proc/$xvfb/comm" 2>/dev/null) == Xvfb ]]; then
            kill "$xvfb" 2>/dev/null || true
        fi
        rm -rf "$dir"
    done
}

# qv_session_start: a session of our own for the rest of the script, in the chosen locale: a
# display, a fresh copy of the prefix and a wineserver that stays up until the script exits, all
# exported so that wine-exec (and so ctest) runs its programs there. A program that needs a
# session apart (one that a shutdown request may end) runs as
# `env -u QV_SESSION scripts/wine-exec PROGRAM`.
qv_session_start() {
    local prefix dir
    qv_display_ensure
    prefix=$(qv_prefix_ensure)
    qv_sessions_prune
    dir=$(mktemp -d "$QV_WINE_HOME/session.XXXXXX")
    echo $$ >"$dir/owner"
    if [[ -n ${QV_XVFB_PID:-} ]]; then
        echo "$QV_XVFB_PID" >"$dir/xvfb"
    fi
    qv_at_exit "rm -rf '$dir'"
    qv_prefix_copy "$prefix" "$dir/prefix"
    QV_SESSION_LOCALE=$(qv_wine_locale)
    export WINEPREFIX=$dir/prefix QV_SESSION=$dir QV_SESSION_LOCALE
    qv_wine_env
    "$QV_WINESERVER" -p
    qv_at_exit "WINEPREFIX='$WINEPREFIX' '$QV_WINESERVER' -k 2>/dev/null; WINEPREFIX='$WINEPREFIX' '$QV_WINESERVER' -w"
    # Starts the session's own processes (services, the virtual desktop) now, away from any output
    # of ours: started by the first test instead, they would hold its output pipe open until the
    # session ends, and ctest would wait for them. rundll32 makes a window, hence the desktop. What
    # they write under the caller's WINEDEBUG (nothing under the default) goes to desktop.log.
    "$QV_WINE" rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>"$dir/desktop.log" ||
        qv_die "the session's services did not start (exit code $?)"
}

# qv_session_joinable: whether the exported session (if any) runs in the chosen locale.
qv_session_joinable() {
    [[ -n ${QV_SESSION:-} && -d $QV_SESSION && ${QV_SESSION_LOCALE:-} == "$(qv_wine_locale)" ]]
}
