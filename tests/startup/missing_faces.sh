#!/usr/bin/env bash
# The real program on a machine without the layout's faces and their substitutes: it says so once
# on standard error and goes on.
# Usage: missing_faces.sh APP ROW
set -uo pipefail
app=$1
row=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/fonts"

case $row in
dejavu-only)
    fonts=/usr/share/fonts/truetype/dejavu
    if [ ! -d "$fonts" ]; then
        echo "skipped: no DejaVu fonts in $fonts"
        exit 77
    fi
    ;;
no-fonts) fonts=$work/fonts ;;
*)
    echo "no such row: $row" >&2
    exit 1
    ;;
esac
# The system's rules for choosing a face, over no fonts but these.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF

QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$work/fonts.conf XDG_RUNTIME_DIR=$work/runtime \
    "$app" >/dev/null 2>"$work/err" &
pid=$!
fail() {
    echo "FAIL ($row): $*" >&2
    echo "--- standard error:" >&2
    cat "$work/err" >&2
    exit 1
}
said() { grep -c '^tumarko: fonts missing' "$work/err"; }
until [ "$(said)" -gt 0 ]; do
    kill -0 "$pid" 2>/dev/null || fail "ended without the warning"
    sleep 0.1
done
# Past the warning the window is made and shown; the program must still be running then.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "did not go on after the warning"
[ "$(said)" -eq 1 ] || fail "said it more than once"
line=$(grep '^tumarko: fonts missing' "$work/err")
for face in "MS Sans Serif (or Nimbus Sans)" "Bookman Old Style (or URW Bookman)" \
    "Monotype Corsiva (or Z003)" "Debian's package fonts-urw-base35"; do
    [[ $line == *"$face"* ]] || fail "does not name $face"
done
case $row in
dejavu-only) want="DejaVu Sans" ;;
no-fonts) want="empty boxes" ;;
esac
[[ $line == *"$want"* ]] || fail "does not say: $want"
echo "ok ($row): $line"
