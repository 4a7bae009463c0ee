#!/usr/bin/env bash
# SignedReleaseTest.sh BUILD BUNDLE: the release of the mingw build folder BUILD signed with
# throwaway certificates made here, in a temporary folder removed at exit: the settings that must
# fail the release, each with its reason and no zip left behind; then a signed release, its
# signature checked against its certificate, the exe less its signature being BUILD's, the same
# signature attached to BUILD's exe being the signed exe, verify-release's comparison holding for
# it and failing on one byte changed, and the signed exe started under Wine by the end-to-end
# start-up tests of the test bundle BUNDLE. Prints a line for each check, then "N passed, N failed";
# exits non-zero when one failed. No certificate, key or password is printed or kept.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$QV_ROOT/scripts/lib/release.sh"
source "$QV_ROOT/scripts/lib/wine.sh"

(($# == 2)) || qv_die "usage: SignedReleaseTest.sh BUILD BUNDLE"
build=$(cd "$1" && pwd)
bundle=$(cd "$2" && pwd)
tested=$build/app/Quorvandel.exe
unset QV_SIGN_PKCS12 QV_SIGN_PASSWORD QV_SIGN_TIMESTAMP_URL
work=$(mktemp -d)
qv_at_exit "rm -rf '$work'"
chmod 700 "$work"
umask 077
passed=0
failed=0

# check NAME COMMAND...: runs COMMAND, whose output on failure says why, and counts it.
check() {
    local name=$1 why
    shift
    if why=$("$@" 2>&1); then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FAILED: $name: $(echo $why)"
        failed=$((failed + 1))
    fi
}

# The password of every throwaway PKCS#12 file, handed to openssl through the environment.
QV_TEST_PASSWORD=$(openssl rand -hex 16)
export QV_TEST_PASSWORD

# certificate NAME USAGE START END: NAME.pem and NAME.p12, a self-signed certificate and its key
# for CN=Quorvandel test NAME, with the extended key usage USAGE (none when empty), valid from START
# to END (YYYYMMDDHHMMSSZ).
certificate() {
    local name=$1 dir=$work/$1
    mkdir "$dir"
    touch "$dir/index.txt"
    openssl rand -hex 8 >"$dir/serial"
    {
        printf '[ca]\ndefault_ca = self\n[self]\ndatabase = %s\nnew_certs_dir = %s\n' \
            "$dir/index.txt" "$dir"
        printf 'serial = %s\ndefault_md = sha256\npolicy = any\nx509_extensions = uses\n' \
            "$dir/serial"
        printf '[any]\ncommonName = supplied\n[uses]\nkeyUsage = digitalSignature\n'
        [[ -n $2 ]] && printf 'extendedKeyUsage = %s\n' "$2"
    } >"$dir/ca.cnf"
    openssl req -new -newkey rsa:2048 -nodes -keyout "$dir/key.pem" -out "$dir/request.csr" \
        -subj "/CN=Quorvandel test $name" 2>/dev/null &&
        openssl ca -batch -config "$dir/ca.cnf" -selfsign -keyfile "$dir/key.pem" \
            -in "$dir/request.csr" -out "$work/$name.pem" -startdate "$3" -enddate "$4" \
            -notext 2>/dev/null &&
        openssl pkcs12 -export -in "$work/$name.pem" -inkey "$dir/key.pem" -out "$work/$name.p12" \
            -passout env:QV_TEST_PASSWORD &&
        rm -rf "$dir" ||
        qv_die "the throwaway certificate $name could not be made"
}
now=$(date +%s)
stamp() { TZ=UTC date -d "@$1" +%Y%m%d%H%M%SZ; }
certificate good codeSigning "$(stamp $((now - 3600)))" "$(stamp $((now + 86400)))"
certificate server serverAuth "$(stamp $((now - 3600)))" "$(stamp $((now + 86400)))"
certificate plain "" "$(stamp $((now - 3600)))" "$(stamp $((now + 86400)))"
certificate expired codeSigning 20200101000000Z 20200102000000Z
certificate future codeSigning "$(stamp $((now + 86400)))" "$(stamp $((now + 2 * 86400)))"

# pack OUT FILE PASSWORD-OR-WRONG URL: the release packed into OUT with QV_SIGN_PKCS12=FILE (unset
# when empty), the throwaway password (or a wrong one) and QV_SIGN_TIMESTAMP_URL=URL (unset when
# empty); prints what the packing printed.
pack() {
    (
        [[ -n $2 ]] && export QV_SIGN_PKCS12=$2
        [[ $3 == right ]] && export QV_SIGN_PASSWORD=$QV_TEST_PASSWORD
        [[ $3 == wrong ]] && export QV_SIGN_PASSWORD=not-$QV_TEST_PASSWORD
        [[ -n $4 ]] && export QV_SIGN_TIMESTAMP_URL=$4
        qv_release_pack "$build" "$1"
    )
}

# refused OUT FILE PASSWORD URL REASON: the packing fails, printing REASON (an extended regular
# expression), and leaves OUT without a zip, an exe or checksums.
refused() {
    local out=$1 said left
    shift 1
    if said=$(pack "$out" "$1" "$2" "$3"); then
        echo "the release was packed"
        return 1
    fi
    if ! grep -qE "$4" <<<"$said"; then
        echo "the packing said \"$said\", not why ($4)"
        return 1
    fi
    left=$(ls -A "$out" 2>/dev/null)
    if [[ -n $left ]]; then
        echo "the packing left ${left//$'\n'/, } in $out"
        return 1
    fi
}

# The settings that must fail the release: name | PKCS#12 file | password | time-stamp server |
# the reason said. An unreachable server: port 9 of this machine, where nothing listens.
refusals=(
    "a wrong password|good|wrong||could not be opened with QV_SIGN_PASSWORD"
    "a missing file|missing|right||not a readable file"
    "a certificate for servers only|server|right||is not for code signing: its extended key usage is TLS Web Server"
    "a certificate without extended key usage|plain|right||is not for code signing: its extended key usage is not given"
    "an expired certificate|expired|right||has expired: notAfter=Jan  2 00:00:00 2020 GMT"
    "a certificate not valid yet|future|right||is not valid yet"
    "a time-stamp server that does not answer|good|right|http://127.0.0.1:9/|could not sign the exe: .*http://127.0.0.1:9/"
    "a password without a file||right||QV_SIGN_PASSWORD or QV_SIGN_TIMESTAMP_URL is set but QV_SIGN_PKCS12 is not"
)
for row in "${refusals[@]}"; do
    IFS='|' read -r name file password url reason <<<"$row"
    out=$work/refused-$((passed + failed))
    # A release of an earlier packing lies there, as in a build folder used before.
    mkdir "$out" && touch "$out/Quorvandel-0.zip" "$out/Quorvandel.exe" "$out/SHA256SUMS"
    check "$name fails the release, saying why, with no zip left" \
        refused "$out" "${file:+$work/$file.p12}" "$password" "$url" "$reason"
done

# The signed release and its proofs.
signed=$work/signed
zip=$(pack "$signed" "$work/good.p12" right "") || qv_die "the signed release was not packed: $zip"
exe=$signed/Quorvandel.exe
check "the signature verifies against its certificate" \
    osslsigncode verify -in "$exe" -CAfile "$work/good.pem"
check "the zip holds the signed exe" cmp <(unzip -p "$zip" Quorvandel.exe) "$exe"
check "toolchain.txt names the signer" \
    grep -qE '^signature: signed by /CN=Quorvandel test good, SHA256 digest [0-9A-F]{64}$' \
    "$signed/toolchain.txt"
unsigned_is_tested() {
    qv_signature_remove "$exe" "$work/removed.exe" && cmp "$work/removed.exe" "$tested"
}
check "the signed exe less its signature is the tested exe" unsigned_is_tested
qv_signature_extract "$exe" "$work/signature.p7s" || qv_die "the signed exe has no signature"
attached_is_signed() {
    qv_signature_attach "$work/signature.p7s" "$tested" "$work/attached.exe" &&
        cmp "$work/attached.exe" "$exe"
}
check "the tested exe with the signature attached is the signed exe" attached_is_signed

# verify-release's comparison: the build packed again with the release's signature attached.
# rebuilt RELEASE: that comparison for the release folder RELEASE.
rebuilt() {
    local out=$work/rebuilt
    qv_signature_extract "$1/Quorvandel.exe" "$work/its.p7s" || return
    qv_release_pack "$build" "$out" "$work/its.p7s" >/dev/null && qv_release_verify "$1/SHA256SUMS" "$out"
}
check "verify-release's comparison holds for the signed release" rebuilt "$signed"

# not_rebuilt RELEASE OFFSET: once one byte of the exe, at OFFSET, is changed and SHA256SUMS follows
# it, as a changed release would be, the same comparison fails naming the exe as DIFFERENT, and the
# signer's check, which verify-release makes first, fails on the digest.
not_rebuilt() {
    local changed=$work/changed said
    local byte
    rm -rf "$changed" && cp -r "$1" "$changed"
    byte=$(od -An -tu1 -j "$2" -N1 "$changed/Quorvandel.exe")
    # shellcheck disable=SC2059 # the format is the byte's escape
    printf "\\x$(printf %02x $((byte ^ 1)))" |
        dd of="$changed/Quorvandel.exe" bs=1 seek="$2" conv=notrunc 2>/dev/null
    cmp -s "$1/Quorvandel.exe" "$changed/Quorvandel.exe" && {
        echo "the byte at $2 was not changed"
        return 1
    }
    (cd "$changed" && sha256sum "${zip##*/}" Quorvandel.exe >SHA256SUMS)
    if said=$(rebuilt "$changed"); then
        echo "the comparison held: $said"
        return 1
    fi
    grep -q '^Quorvandel.exe: DIFFERENT$' <<<"$said" || {
        echo "the comparison failed without naming the exe: $said"
        return 1
    }
    if said=$(qv_signature_signer "$changed/Quorvandel.exe") ||
        ! grep -q "the signature's digest [0-9A-F]* is not the exe's" <<<"$said"; then
        echo "the signer's check said: $said"
        return 1
    fi
}
# One byte of the code, past the headers, that the signature covers.
check "verify-release's comparison fails when one byte of the signed exe is changed" \
    not_rebuilt "$signed" 4096

# The signed exe starts under Wine and shows its window: the start-up tests, on a copy of it. They
# run in BUILD's folder signed-start, where a failure leaves its screenshots.
mkdir "$work/started" && cp "$exe" "$work/started/Quorvandel.exe"
started() {
    local said pictures=$build/signed-start
    rm -rf "$pictures" && mkdir "$pictures"
    said=$(cd "$pictures" && "$QV_ROOT/scripts/wine-exec" "$bundle/e2e_tests.exe" --gtest_brief=1 \
        "--gtest_filter=QuorvandelTest.MainFormShowsItsCaptionCentredOnThePrimaryScreen:QuorvandelTest.ApplicationWindowCarriesTheTitleAndOwnsTheMainForm" \
        "$(qv_windows_path "$work/started/Quorvandel.exe")" 2>&1) || {
        echo "$said (screenshots in $pictures)"
        return 1
    }
    # A filter that matches no test passes too.
    grep -qE '^\[  PASSED  \] [1-9][0-9]* test' <<<"${said//$'\r'/}" || {
        echo "no start-up test ran: $said"
        return 1
    }
}
check "the signed exe starts under Wine and shows its window" started

echo "$passed passed, $failed failed"
((failed == 0))
