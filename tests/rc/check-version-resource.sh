#!/usr/bin/env bash
# Compiles app/tumarko.rc and checks what the .res really holds: the version strings
# in their order, the translation, the fixed version block, and the icon group with its
# images under their fixed ids, byte for byte as assets/tumarko.ico holds them.
# Usage: check-version-resource.sh REPO_ROOT SCRATCH_DIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 REPO_ROOT SCRATCH_DIR" >&2
    exit 2
fi
root=$(cd "$1" && pwd)
scratch=$2
mkdir -p "$scratch"
res="$scratch/tumarko.res"
rm -f "$res"

windres=${WINDRES:-i686-w64-mingw32-windres}
# windres preprocesses with the cross gcc; a plain host cpp serves as well.
pre=()
if ! command -v "${windres%windres}gcc" >/dev/null 2>&1; then
    pre=(--preprocessor=cpp --preprocessor-arg=-DRC_INVOKED)
fi
"$windres" ${pre[@]+"${pre[@]}"} --include-dir="$root/app" -O res "$root/app/tumarko.rc" "$res"
echo "compiled app/tumarko.rc into $res"

python3 "$root/tests/rc/check-version-resource.py" "$res" "$root/assets/tumarko.ico"
