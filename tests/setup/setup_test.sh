#!/usr/bin/env bash
# scripts/setup.sh against a package manager made of stubs, so that no row installs anything.
# Usage: setup_test.sh ROOT ROW
set -uo pipefail
root=$1
row=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs" "$work/tmp"
fail() {
    echo "FAIL ($row): $*" >&2
    for f in out err calls; do
        [ -s "$work/$f" ] && { echo "--- $f:" >&2; cat "$work/$f" >&2; }
    done
    exit 1
}

# The stubs see only what they are given: MISSING (packages not installed), UID_NOW, and what
# apt-get says and returns.
stub() {
    printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
stub dpkg-query 'echo "dpkg-query $*" >>"$CALLS"
for p in "$@"; do
    case $p in -*) continue ;; esac
    [[ " $MISSING " == *" $p "* ]] || printf "ii %s " "$p"
done'
stub id 'echo "$UID_NOW"'
stub apt-get 'echo "apt-get $*" >>"$CALLS"
[ "$1" = update ] && exit 0
for ((i = 1; i <= APT_LINES; i++)); do echo "apt line $i"; done
exit "$APT_STATUS"'
sudo_stub='echo "sudo $*" >>"$CALLS"
[ "$1" = -v ] && exit "$SUDO_STATUS"
exec "$@"'
# Only what the script needs beside the stubs, so that a row can leave sudo out.
for tool in env mktemp tail; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done

export CALLS=$work/calls MISSING="" UID_NOW=0 APT_LINES=1200 APT_STATUS=0 SUDO_STATUS=0
export TMPDIR=$work/tmp
path=$stubs
case $row in
all-installed) ;;
installed-here)
    # This machine's own package database, behind an apt-get and a sudo that only record.
    rm "$stubs/dpkg-query" "$stubs/id"
    stub sudo "$sudo_stub"
    path=$stubs:$PATH
    ;;
missing-as-root) MISSING="qt6-translations-l10n openbox" ;;
missing-through-sudo) MISSING="openbox" UID_NOW=1000 && stub sudo "$sudo_stub" ;;
install-fails) MISSING="openbox" APT_LINES=100 APT_STATUS=100 ;;
no-sudo) MISSING="openbox" UID_NOW=1000 ;;
sudo-refused) MISSING="openbox" UID_NOW=1000 SUDO_STATUS=1 && stub sudo "$sudo_stub" ;;
*) fail "no such row" ;;
esac

PATH=$path /bin/bash "$root/scripts/setup.sh" >"$work/out" 2>"$work/err"
status=$?
touch "$work/calls"
logs=("$work"/tmp/tumarko-setup.*.log)

case $row in
installed-here)
    if grep -q '^apt-get' "$work/calls"; then
        echo "skipped: this machine lacks $(grep '^apt-get install' "$work/calls")"
        exit 77
    fi
    [ $status -eq 0 ] || fail "status $status"
    [ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "not silent"
    ;;
all-installed)
    [ $status -eq 0 ] || fail "status $status"
    [ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "not silent"
    grep -q '^apt-get\|^sudo' "$work/calls" && fail "called the package manager"
    [ "$(grep -c '^dpkg-query' "$work/calls")" -eq 1 ] || fail "not one query for all packages"
    ;;
missing-as-root | missing-through-sudo)
    [ $status -eq 0 ] || fail "status $status"
    [ ! -s "$work/err" ] || fail "wrote to standard error"
    [ "$(wc -l <"$work/out")" -eq 2 ] || fail "not two lines"
    [ "$(sed -n 1p "$work/out")" = "Installing from Debian: $MISSING" ] || fail "first line"
    [ "$(sed -n 2p "$work/out")" = "The package manager's output goes to ${logs[0]}" ] ||
        fail "second line"
    grep -qx "apt line 1200" "${logs[0]}" || fail "apt-get's output is not in the log"
    grep -q "^apt-get install .*$MISSING" "$work/calls" || fail "did not install $MISSING"
    if [ "$row" = missing-through-sudo ]; then
        grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install" "$work/calls" ||
            fail "did not install through sudo, non-interactive"
    else
        grep -q "^sudo" "$work/calls" && fail "used sudo as root"
    fi
    ;;
install-fails)
    [ $status -ne 0 ] || fail "status 0 after a failed install"
    grep -qx "apt line 100" "$work/err" || fail "the log's last line is not shown"
    grep -qx "apt line 71" "$work/err" || fail "the log's tail is shorter than 30 lines"
    grep -qx "apt line 70" "$work/err" && fail "more than the log's tail is shown"
    grep -q "${logs[0]}" "$work/err" || fail "the log is not named"
    ;;
no-sudo | sudo-refused)
    [ $status -ne 0 ] || fail "status 0 without root"
    grep -q 'run `bash scripts/setup.sh` as root once' "$work/err" || fail "no advice"
    grep -q "openbox" "$work/err" || fail "the missing package is not named"
    grep -q '^apt-get' "$work/calls" && fail "ran apt-get without root"
    [ ! -s "$work/out" ] || fail "announced an install that cannot happen"
    ;;
esac
echo "ok ($row)"
