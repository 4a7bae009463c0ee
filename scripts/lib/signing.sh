# The release's Authenticode signature: signing the exe with the publisher's certificate, taking a
# signature off a signed exe and putting it on another, and naming who signed. Source it after
# common.sh (release.sh does). Functions print what went wrong on standard output. The password is
# handed on through the environment and a pipe only: it is never written to a file, never put on
# a command line and never printed.
#
# The publisher's settings:
#   QV_SIGN_PKCS12         the PKCS#12 file with the code-signing certificate and its key
#   QV_SIGN_PASSWORD       that file's password
#   QV_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server (optional)

# qv_sign_asked: succeeds when any of the publisher's settings is given.
qv_sign_asked() { [[ -n ${QV_SIGN_PKCS12:-}${QV_SIGN_PASSWORD:-}${QV_SIGN_TIMESTAMP_URL:-} ]]; }

# qv_sign_certificate: prints the certificate of QV_SIGN_PKCS12's key (PEM), opened with
# QV_SIGN_PASSWORD. OpenSSL 3 reads the older PKCS#12 ciphers (RC2, 3DES) only with -legacy.
qv_sign_certificate() {
    local option
    for option in "" -legacy; do
        QV_SIGN_PASSWORD=${QV_SIGN_PASSWORD:-} openssl pkcs12 ${option:+"$option"} \
            -in "$QV_SIGN_PKCS12" -nokeys -clcerts -passin env:QV_SIGN_PASSWORD 2>/dev/null &&
            return
    done
    return 1
}

# qv_sign_check_certificate PEM: fails, saying why, unless the certificate PEM is for code signing
# (its extended key usage names it) and is valid now.
qv_sign_check_certificate() {
    local subject usage start
    subject=$(openssl x509 -noout -subject -nameopt oneline <<<"$1") || {
        echo "QV_SIGN_PKCS12 holds no certificate for its key"
        return 1
    }
    # "X509v3 Extended Key Usage: \n    Code Signing, ...": the uses, below their heading.
    usage=$(openssl x509 -noout -ext extendedKeyUsage <<<"$1" 2>/dev/null | sed 1d) || true
    if ! grep -qw 'Code Signing' <<<"$usage"; then
        usage=$(tr -s ' \n' '  ' <<<"${usage:-not given}" | sed 's/^ //; s/ $//')
        echo "the certificate of QV_SIGN_PKCS12 (${subject#subject=}) is not for code signing:" \
            "its extended key usage is $usage"
        return 1
    fi
    if ! openssl x509 -noout -checkend 0 <<<"$1" >/dev/null; then
        echo "the certificate of QV_SIGN_PKCS12 (${subject#subject=}) has expired:" \
            "$(openssl x509 -noout -enddate <<<"$1")"
        return 1
    fi
    start=$(openssl x509 -noout -startdate <<<"$1")
    if (($(date -d "${start#notBefore=}" +%s) > $(date +%s))); then
        echo "the certificate of QV_SIGN_PKCS12 (${subject#subject=}) is not valid yet: $start"
        return 1
    fi
}

# qv_sign IN OUT: signs the exe IN as the publisher's settings say (SHA-256, the program's name as
# the description, a time stamp when a server is given) into OUT; fails, saying why and leaving no
# OUT, when the file is not given or missing, the password wrong, the certificate not for code
# signing or out of its dates, or the signing itself (the time-stamp server, say) fails.
qv_sign() {
    local in=$1 out=$2 certificate log timestamp=()
    rm -f "$out"
    # The password or the server alone: the release would go out unsigned when its publisher meant
    # to sign it.
    if [[ -z ${QV_SIGN_PKCS12:-} ]]; then
        echo "QV_SIGN_PASSWORD or QV_SIGN_TIMESTAMP_URL is set but QV_SIGN_PKCS12 is not:" \
            "nothing to sign with"
        return 1
    elif [[ ! -f $QV_SIGN_PKCS12 || ! -r $QV_SIGN_PKCS12 ]]; then
        echo "QV_SIGN_PKCS12 names $QV_SIGN_PKCS12, which is not a readable file"
        return 1
    fi
    if ! certificate=$(qv_sign_certificate); then
        echo "QV_SIGN_PKCS12's file could not be opened with QV_SIGN_PASSWORD:" \
            "a wrong password, or not a PKCS#12 file"
        return 1
    fi
    qv_sign_check_certificate "$certificate" || return
    [[ -n ${QV_SIGN_TIMESTAMP_URL:-} ]] && timestamp=(-ts "$QV_SIGN_TIMESTAMP_URL")
    if ! log=$(osslsigncode sign -h sha256 -n Quorvandel -pkcs12 "$QV_SIGN_PKCS12" \
        -readpass <(printf '%s' "${QV_SIGN_PASSWORD:-}") "${timestamp[@]}" \
        -in "$in" -out "$out" 2>&1); then
        rm -f "$out"
        # OpenSSL's own lines ("4030DDC6:error:8000006F:system library:...") say it again, at length.
        log=$(grep -v '^[0-9A-F]*:error:' <<<"$log" | tr -s '\n' ' ')
        echo "osslsigncode could not sign the exe: $log"
        return 1
    fi
}

# qv_signature_extract EXE SIGNATURE: writes the signature of EXE (DER) to SIGNATURE, replacing it
# (osslsigncode writes no file that exists); fails quietly when EXE is unsigned.
qv_signature_extract() {
    rm -f "$2"
    osslsigncode extract-signature -in "$1" -out "$2" >/dev/null 2>&1 || {
        rm -f "$2"
        return 1
    }
}

# qv_signature_attach SIGNATURE IN OUT: writes IN with the signature SIGNATURE attached to OUT.
# attach-signature then checks the signature against this machine's trusted roots, which a private
# or self-made certificate fails: it writes OUT all the same, and what counts here is OUT's bytes.
qv_signature_attach() {
    rm -f "$3"
    osslsigncode attach-signature -sigin "$1" -in "$2" -out "$3" >/dev/null 2>&1 || true
    if [[ ! -s $3 ]]; then
        echo "the signature could not be attached to $2"
        return 1
    fi
}

# qv_signature_remove IN OUT: writes IN less its signature to OUT.
qv_signature_remove() {
    osslsigncode remove-signature -in "$1" -out "$2" >/dev/null 2>&1 ||
        { echo "the signature of $1 could not be removed" && return 1; }
}

# qv_signature_signer EXE: prints "unsigned", or "signed by SUBJECT, SHA256 digest HEX" (the
# signer's certificate and the digest of the exe that the signature holds); fails, saying so, when
# that digest is not the exe's own. Whether the signer is to be trusted is not asked here.
qv_signature_signer() {
    local report subject algorithm current calculated scratch signed=yes
    scratch=$(mktemp -d) || return
    qv_signature_extract "$1" "$scratch/signature.p7s" || signed=""
    rm -rf "$scratch"
    if [[ -z $signed ]]; then
        echo unsigned
        return
    fi
    # "Subject: /CN=...", the first one being the signer's; "Current message digest    : HEX".
    report=$(osslsigncode verify -in "$1" 2>/dev/null) || true
    subject=$(sed -n 's/^[[:space:]]*Subject: //p' <<<"$report" | head -1)
    algorithm=$(sed -n 's/^Message digest algorithm  *: //p' <<<"$report" | head -1)
    current=$(sed -n 's/^Current message digest  *: *\([0-9A-F]*\).*/\1/p' <<<"$report")
    calculated=$(sed -n 's/^Calculated message digest  *: *\([0-9A-F]*\).*/\1/p' <<<"$report")
    if [[ -z $current || $current != "$calculated" ]]; then
        echo "signed${subject:+ by $subject}, but the signature's digest ${current:-(none)}" \
            "is not the exe's, ${calculated:-(none)}"
        return 1
    fi
    echo "signed by $subject, $algorithm digest $current"
}
