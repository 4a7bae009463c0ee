# What run-benchmark and startup-account share: both programs built as the mingw preset builds them,
# one measured start through the probe, and the median of a key over a file of samples.
# Source it after scripts/lib/common.sh, display.sh and wine.sh.

bench_build=$QV_BUILD/bench-mingw

# The two programs: name, exe, main window class.
bench_names=(ours baseline)
declare -A bench_exe=([ours]=$bench_build/app/Quorvandel.exe
    [baseline]=$bench_build/bench/QuorvandelBaseline.exe)
declare -A bench_class=([ours]=TForm1 [baseline]=QuorvandelBaseline)
bench_probe_exe=$bench_build/bench/QuorvandelProbe.exe

# bench_build_programs: Quorvandel.exe, the baseline and the probe, with the mingw preset's
# toolchain and flags.
bench_build_programs() {
    "$QV_ROOT/scripts/setup"
    (
        cd "$QV_ROOT"
        cmake --preset mingw -B "$bench_build" >/dev/null
        cmake --build "$bench_build" --target Quorvandel QuorvandelBaseline QuorvandelProbe -j2 \
            >/dev/null
    )
}

# bench_round I: the two programs in the order of round I. Each goes first in every other round, so
# that neither always starts just after the other has ended.
bench_round() {
    if (($1 % 2)); then
        echo "${bench_names[0]} ${bench_names[1]}"
    else
        echo "${bench_names[1]} ${bench_names[0]}"
    fi
}

# bench_probe NAME [PROBE-ARGS...]: one measured start of the program, as one line of key=value
# pairs (see Probe.cpp).
bench_probe() {
    "$QV_WINE" "$bench_probe_exe" "$(qv_windows_path "${bench_exe[$1]}")" "${bench_class[$1]}" \
        "${@:2}"
}

# bench_median FILE KEY: the median of KEY over the lines of FILE; nothing when no line has it.
bench_median() {
    { grep -o "\b$2=[0-9.]*" "$1" || true; } | cut -d= -f2 | sort -g | awk '{ v[NR] = $1 } END {
        if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
