#!/usr/bin/env bash
# Checks the pictures in assets/: their sizes, that they stand alone, which ones are
# opaque, that the resource file lists them all, and that tumarko.ico still shows
# what icon-32.svg and icon-16.svg draw.
# Needs python3, rsvg-convert and ImageMagick's convert.
# Usage: check-assets.sh REPO_ROOT SCRATCH_DIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 REPO_ROOT SCRATCH_DIR" >&2
    exit 2
fi
root=$(cd "$1" && pwd)
scratch=$2
mkdir -p "$scratch"

for svg in "$root"/assets/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert "$svg" -o "$scratch/$name.png"
    convert "$scratch/$name.png" -depth 8 rgba:"$scratch/$name.rgba"
done

python3 "$root/tests/assets/check-assets.py" "$root" "$scratch"
