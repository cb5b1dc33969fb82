#!/usr/bin/env bash
# Makes tumarko.ico (32 x 32 and 16 x 16, 16 colours each, with a transparency mask)
# from icon-32.svg and icon-16.svg, and beside it the raw pieces app/tumarko.rc declares
# (see icon-pieces.py). Needs rsvg-convert, ImageMagick's convert and python3.
# Usage: assets/make-icon.sh [output.ico]   (default: tumarko.ico next to this script)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/tumarko.ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 32 16; do
    rsvg-convert -w "$size" -h "$size" "$here/icon-$size.svg" -o "$work/icon-$size.png"
done

# Refuse a drawing that strays from the 16 colours or has half-transparent edges:
# quantising it would silently change the picture.
for size in 32 16; do
    convert "$work/icon-$size.png" -depth 8 rgba:"$work/icon-$size.rgba"
done
python3 - "$work" <<'EOF'
import sys
classic = {
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
}
for size in (32, 16):
    raw = open(f"{sys.argv[1]}/icon-{size}.rgba", "rb").read()
    if len(raw) != size * size * 4:
        sys.exit(f"icon-{size}: rendered {len(raw)} bytes, expected {size * size * 4}")
    for i in range(0, len(raw), 4):
        r, g, b, a = raw[i:i + 4]
        x, y = (i // 4) % size, (i // 4) // size
        if a not in (0, 255):
            sys.exit(f"icon-{size}: pixel {x},{y} is half transparent ({a})")
        if a == 255 and (r, g, b) not in classic:
            sys.exit(f"icon-{size}: pixel {x},{y} has #{r:02X}{g:02X}{b:02X}, not one of the 16")
EOF

# With at most 16 colours ImageMagick writes 4-bit BMP entries with an AND mask.
convert "$work/icon-32.png" "$work/icon-16.png" -colors 16 "$work/tumarko.ico"

python3 - "$work/tumarko.ico" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
reserved, kind, count = struct.unpack_from("<HHH", data)
if (reserved, kind, count) != (0, 1, 2):
    sys.exit(f"icon directory: reserved {reserved}, type {kind}, {count} images")
for i, want in enumerate((32, 16)):
    w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
    header = struct.unpack_from("<IiiHHI", data, offset)
    if (w, h, bits, colours) != (want, want, 4, 16) or header[0] != 40 or header[4] != 4 \
            or header[1:3] != (want, 2 * want):
        sys.exit(f"image {i}: {w}x{h}, {bits} bits, {colours} colours, header {header}")
    row = ((want * 4 + 31) // 32) * 4
    mask_row = ((want + 31) // 32) * 4
    if size != 40 + 16 * 4 + row * want + mask_row * want:
        sys.exit(f"image {i}: {size} bytes, no room for colours, pixels and mask")
    print(f"{want} x {want}: 4 bits per pixel, 16 colours, with mask")
EOF

cp "$work/tumarko.ico" "$out"
echo "wrote $out"
# The resource is built from the pieces, not the .ico, so they must be remade with it.
python3 "$here/icon-pieces.py" "$out" "$(dirname "$out")"
