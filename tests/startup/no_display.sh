#!/usr/bin/env bash
# The real program where no display can be opened: one plain line on standard error, status 1.
# Usage: no_display.sh APP ROW
set -uo pipefail
app=$1
row=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number that no X server on this machine holds.
free_display() {
    local n=4711
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
        n=$((n + 1))
    done
    echo ":$n"
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    XDG_RUNTIME_DIR="$work/runtime")
case $row in
display-unset)
    run=("${clean[@]}")
    want="no graphical display (DISPLAY is not set)"
    ;;
dead-display)
    display=$(free_display)
    run=("${clean[@]}" DISPLAY="$display")
    want="no graphical display (cannot connect to DISPLAY $display)"
    ;;
x11-chosen-display-unset)
    run=("${clean[@]}" QT_QPA_PLATFORM=xcb)
    want="no graphical display (DISPLAY is not set)"
    ;;
wayland-without-compositor)
    run=("${clean[@]}" WAYLAND_DISPLAY=tumarko-no-compositor XDG_SESSION_TYPE=wayland)
    want="no graphical display (DISPLAY is not set; "
    ;;
*)
    echo "no such row: $row" >&2
    exit 1
    ;;
esac

"${run[@]}" "$app" >"$work/out" 2>"$work/err"
status=$?
fail() {
    echo "FAIL ($row): $*" >&2
    echo "--- status $status, standard error:" >&2
    cat "$work/err" >&2
    exit 1
}
[ $status -eq 1 ] || fail "status is not 1"
[ ! -s "$work/out" ] || fail "wrote to standard output"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line"
line=$(cat "$work/err")
[[ $line == "tumarko: $want"* ]] || fail "does not begin: tumarko: $want"
[[ $line == *"desktop session"*"xvfb-run"* ]] || fail "no hint at a desktop session or xvfb-run"
if [ "$row" = wayland-without-compositor ]; then
    [[ $line == *"WAYLAND_DISPLAY tumarko-no-compositor"* ]] || fail "the Wayland display unnamed"
fi
echo "ok ($row): $line"
