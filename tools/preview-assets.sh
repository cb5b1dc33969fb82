#!/usr/bin/env bash
# Renders every picture in assets/ to PNG, to look at them.
# Small ones (either side under 128 px) also get a 4x copy, enlarged pixel for pixel,
# since at their own size a flaw is too small to see.
# Usage: tools/preview-assets.sh OUTPUT_DIR
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTPUT_DIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
mkdir -p "$out"

for svg in "$root"/assets/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert "$svg" -o "$out/$name.png"
    read -r w h < <(identify -format '%w %h\n' "$out/$name.png")
    echo "$name.png: $w x $h"
    if (( w < 128 || h < 128 )); then
        convert "$out/$name.png" -filter point -resize 400% "$out/$name@4x.png"
        echo "$name@4x.png: $((w * 4)) x $((h * 4))"
    fi
done
