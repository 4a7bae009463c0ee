# The release, a zip that anyone can rebuild byte for byte: packing it with its checksums and the
# toolchain that made it, checking how it was packed, and building it again from a copy of the tree
# to show that the same bytes come out. Source it after common.sh. Functions print what went wrong
# on standard output, for a summary line, and the builds' output to a log that a failure names.
# A release is signed when the publisher's settings ask for it (scripts/lib/signing.sh).
source "${BASH_SOURCE[0]%/*}/signing.sh"

# The zip's entries, in their order.
QV_RELEASE_FILES=(Quorvandel.exe guide-ja.html readme.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
# The packages whose versions decide the release's bytes: another version may pack other bytes
# (osslsigncode: those of a signed exe, and of a signature attached again).
QV_RELEASE_TOOLCHAIN=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev cmake cmark-gfm zip osslsigncode
)

# qv_release_toolchain EXE: the Debian release, the versions of the toolchain's packages, and
# whether the release's exe EXE is signed, by whom.
qv_release_toolchain() {
    echo "debian $(cat /etc/debian_version)"
    dpkg-query -W -f '${Package} ${Version}\n' "${QV_RELEASE_TOOLCHAIN[@]}"
    echo "signature: $(qv_signature_signer "$1")"
}

# qv_release_sign_stage EXE [SIGNATURE]: the staged exe EXE signed in place: with the signature
# SIGNATURE attached when one is given (a release built again), else as the publisher's settings
# say, else left unsigned. Fails, saying why, leaving EXE as it was.
qv_release_sign_stage() {
    local exe=$1 signed=$1.signed
    if [[ -n ${2:-} ]]; then
        qv_signature_attach "$2" "$exe" "$signed" || return
    elif qv_sign_asked; then
        qv_sign "$exe" "$signed" || return
    else
        return 0
    fi
    mv "$signed" "$exe"
}

# qv_release_pack BUILD OUT [SIGNATURE]: packs the release of the mingw build folder BUILD into the
# folder OUT and prints the zip's path. OUT gets Quorvandel-<version>.zip, Quorvandel.exe,
# SHA256SUMS for those two, and toolchain.txt. The exe is signed before it is packed, as
# qv_release_sign_stage says; when that fails, the reason is printed and OUT is left without any of
# the four. Every entry of the zip is dated at the build's source date (the exe's own time stamp),
# read in UTC, with mode 644 and no extra field: no owner ids, no local times, so the packer's time
# zone, umask and account leave no trace.
qv_release_pack() {
    local build=$1 out version date stage zip
    out=$(mkdir -p "$2" && cd "$2" && pwd) || return
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    date=$(<"$build/source-date-epoch") || return
    zip=$out/Quorvandel-$version.zip
    stage=$build/release/stage
    rm -rf "$stage" "$out"/Quorvandel-*.zip "$out/Quorvandel.exe" "$out/SHA256SUMS" \
        "$out/toolchain.txt" &&
        mkdir -p "$stage" &&
        cp "$build/app/Quorvandel.exe" "$build/release/guide-ja.html" "$build/release/readme.txt" \
            "$build/release/LICENSE.txt" "$build/release/THIRD-PARTY-NOTICES.txt" "$stage" ||
        return
    qv_release_sign_stage "$stage/Quorvandel.exe" "${3:-}" || {
        rm -rf "$stage"
        return 1
    }
    chmod 644 "$stage"/* &&
        touch -d "@$date" "$stage"/* &&
        (cd "$stage" && env -u ZIP -u ZIPOPT TZ=UTC zip -q -X "$zip" "${QV_RELEASE_FILES[@]}") &&
        cp "$stage/Quorvandel.exe" "$out" &&
        (cd "$out" && sha256sum "${zip##*/}" Quorvandel.exe >SHA256SUMS) &&
        qv_release_toolchain "$out/Quorvandel.exe" >"$out/toolchain.txt" ||
        return
    echo "$zip"
}

# qv_release_check_zip ZIP DATE: fails, saying how, unless ZIP holds the release's files in their
# order, each with mode 644, no extra field, and the time DATE (seconds since 1970) shows in UTC,
# rounded up to the even second as a zip's time is, and unless every line of its texts (*.txt) ends
# in CR LF, which Notepad before Windows 10 version 1809 needs to show them as lines.
qv_release_check_zip() {
    local time name expected="" listing bare lf_only=()
    time=$(TZ=UTC date -d "@$(($2 + $2 % 2))" +%Y%m%d.%H%M%S)
    for name in "${QV_RELEASE_FILES[@]}"; do
        expected+="-rw-r--r-- - $time $name"$'\n'
    done
    # "-rw-r--r--  3.0 unx   133632 b- defX 20231114.221320 Quorvandel.exe": the second letter of
    # the fifth column is x or X when an entry has an extra field.
    listing=$(zipinfo -T "$1" | awk '/^-/ { print $1, substr($5, 2, 1), $7, $8 }') || return
    if [[ $listing$'\n' != "$expected" ]]; then
        echo "the zip's entries were not the release's files, in order, mode 644, no extra field," \
            "dated $time UTC: ${listing//$'\n'/; }"
        return 1
    fi
    # A line that does not end in CR before its LF (or before the text's end).
    for name in "${QV_RELEASE_FILES[@]}"; do
        [[ $name == *.txt ]] || continue
        bare=$(unzip -p "$1" "$name" | LC_ALL=C grep -c -a -v $'\r$') || true
        ((bare == 0)) || lf_only+=("$name ($bare lines)")
    done
    if ((${#lf_only[@]})); then
        echo "the zip's texts must end every line in CR LF: $(qv_release_list "${lf_only[@]}") do not"
        return 1
    fi
}

# qv_release_copy DEST: copies the files git tracks, as they stand in the working tree (a tracked
# file deleted there is left out), to the folder DEST.
qv_release_copy() {
    local file files=()
    while IFS= read -r -d '' file; do
        [[ -e $QV_ROOT/$file ]] && files+=("$file")
    done < <(git -C "$QV_ROOT" ls-files -z)
    if ((${#files[@]} == 0)); then
        echo "git lists no tracked file to copy"
        return 1
    fi
    (cd "$QV_ROOT" && cp -P --parents -t "$1" "${files[@]}") ||
        { echo "the tracked files could not be copied to $1" && return 1; }
}

# qv_release_build SOURCE [SIGNATURE]: builds what the release needs (no test) in the tree SOURCE,
# in its build/mingw, packs it into its build/release with the signature SIGNATURE attached to the
# exe when one is given (never signing anew), and prints the zip's path.
qv_release_build() {
    local log=$1/build/release-build.log
    mkdir -p "$1/build"
    if ! (cd "$1" && cmake --preset mingw -DBUILD_TESTING=OFF &&
        cmake --build --preset mingw --target Quorvandel qv_guide_page) >"$log" 2>&1; then
        echo "the release's build in $1 failed (see $log)"
        return 1
    fi
    (
        unset QV_SIGN_PKCS12 QV_SIGN_PASSWORD QV_SIGN_TIMESTAMP_URL
        qv_release_pack "$1/build/mingw" "$1/build/release" "${2:-}"
    )
}

# qv_release_verify SUMS REBUILT: compares the release folder REBUILT, built again with the
# signature of the release's exe attached, with the release's SHA256SUMS file SUMS and with the
# files beside it; prints, for each file SUMS names, its SHA-256 in all three and the verdict, and
# fails unless every one is the same.
qv_release_verify() {
    local release rebuilt=$2 expected name actual beside verdict status=0
    release=$(dirname "$1")
    while read -r expected name; do
        actual=missing beside="not beside SHA256SUMS"
        [[ -f $rebuilt/$name ]] && actual=$(sha256sum <"$rebuilt/$name" | cut -d' ' -f1)
        [[ -f $release/$name ]] && beside=$(sha256sum <"$release/$name" | cut -d' ' -f1)
        verdict=DIFFERENT
        [[ $actual == "$expected" && ($beside == "$expected" || ! -f $release/$name) ]] &&
            verdict=same
        printf "%s: %s\n  rebuilt here   %s\n  SHA256SUMS     %s\n  the release's  %s\n" \
            "$name" "$verdict" "$actual" "$expected" "$beside"
        [[ $verdict == same ]] || status=1
    done <"$1"
    return "$status"
}

# qv_release_list ITEMS...: the items, separated by commas.
qv_release_list() {
    local list
    printf -v list '%s, ' "$@"
    echo "${list%, }"
}

# qv_release_compare FIRST SECOND: compares the zips and exes of the release folders FIRST and
# SECOND byte for byte; fails naming each that differs (and, for the zip, the entries that do).
qv_release_compare() {
    local first=$1 second=$2 name entry entries differ=()
    for name in "$(cd "$first" && echo Quorvandel-*.zip)" Quorvandel.exe; do
        cmp -s "$first/$name" "$second/$name" && continue
        entries=()
        if [[ $name == *.zip ]]; then
            for entry in "${QV_RELEASE_FILES[@]}"; do
                cmp -s <(unzip -p "$first/$name" "$entry") <(unzip -p "$second/$name" "$entry") ||
                    entries+=("$entry")
            done
            ((${#entries[@]})) || entries=("the same contents, packed otherwise")
        fi
        differ+=("$name${entries[*]:+ ($(qv_release_list "${entries[@]}"))}")
    done
    if ((${#differ[@]})); then
        echo "the second build's $(qv_release_list "${differ[@]}") differed from the first's"
        return 1
    fi
}

# qv_release_rebuild FIRST: builds the release a second time, from a copy of the tracked files in
# a folder of its own, under another time zone (Asia/Tokyo), another locale (QV_REBUILD_LOCALE,
# which sorts names otherwise than C and ja_JP do) and umask 002, at the source date of FIRST's
# build, with the signature of FIRST's exe attached when it is signed, and compares it with the
# release in FIRST; prints the zip's SHA-256 when the two are the same. The copy is removed then,
# and kept, with its path said, when they differ.
QV_REBUILD_LOCALE=en_US.UTF-8
qv_release_rebuild() {
    local first=$1 date=$2 copy verdict signature
    if [[ $(TZ=Asia/Tokyo date +%z) != +0900 ]]; then
        echo "the time zone Asia/Tokyo is unknown here (tzdata missing?): the rebuild would prove less"
        return 1
    fi
    # `locale -a` spells it in lower case without the dash: en_US.utf8.
    if ! locale -a | grep -qixF "${QV_REBUILD_LOCALE/UTF-8/utf8}"; then
        echo "the locale $QV_REBUILD_LOCALE is not generated here: the rebuild would prove less"
        return 1
    elif [[ ${LC_ALL:-${LC_COLLATE:-${LANG:-C}}} == "$QV_REBUILD_LOCALE" ]]; then
        echo "the first build ran in $QV_REBUILD_LOCALE already: the rebuild would prove less"
        return 1
    fi
    copy=$(mktemp -d) || return
    signature=$copy/signature.p7s
    qv_signature_extract "$first/Quorvandel.exe" "$signature" || signature=""
    if ! verdict=$(
        umask 002
        export TZ=Asia/Tokyo SOURCE_DATE_EPOCH=$date LANG=$QV_REBUILD_LOCALE LC_ALL=$QV_REBUILD_LOCALE
        mkdir "$copy/tree" && qv_release_copy "$copy/tree" && qv_release_build "$copy/tree" "$signature"
    ) || ! verdict=$(qv_release_compare "$first" "$copy/tree/build/release"); then
        echo "$verdict; the second build is kept in $copy"
        return 1
    fi
    rm -rf "$copy"
    sha256sum <"$(cd "$first" && echo "$PWD"/Quorvandel-*.zip)" | cut -d' ' -f1
}
