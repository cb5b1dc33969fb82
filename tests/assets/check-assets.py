"""Checks the pictures in assets/ against their renderings, which check-assets.sh leaves in
SCRATCH_DIR as NAME.rgba, and assets.qrc and tumarko.ico against the pictures.

Usage: check-assets.py REPO_ROOT SCRATCH_DIR
"""

import glob
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

root, scratch = sys.argv[1], sys.argv[2]
assets = os.path.join(root, "assets")
SVG = "{http://www.w3.org/2000/svg}"
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


# name: (width, height, whole rectangle painted?)
pictures = {
    "background": (966, 725, True),
    "goldfish-button": (36, 22, True),
    "minus": (252, 65, True),
    "plus": (265, 238, True),
    "fish": (481, 290, False),
    "crab": (112, 81, False),
    "ship": (353, 364, False),
    "icon-32": (32, 32, False),
    "icon-16": (16, 16, False),
}

found = sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(assets, "*.svg")))
check(found == sorted(pictures), "assets/ holds exactly the nine pictures")


def pixels(name):
    return open(os.path.join(scratch, name + ".rgba"), "rb").read()


for name, (w, h, opaque) in pictures.items():
    path = os.path.join(assets, name + ".svg")
    if not os.path.exists(path):
        continue
    text = open(path, encoding="utf-8").read()
    svg = ET.fromstring(text)
    size = (svg.get("width"), svg.get("height"), svg.get("viewBox"))
    check(size == (str(w), str(h), f"0 0 {w} {h}"), f"{name}: {w} x {h}, viewBox the same")
    tags = {e.tag.replace(SVG, "") for e in svg.iter()}
    check(not tags & {"image", "text", "tspan", "script", "foreignObject", "style"},
          f"{name}: no bitmaps, text, scripts or style sheets")
    refs = re.findall(r'(?:href\s*=\s*"|url\()\s*([^")]*)', text)
    check(all(r.startswith("#") for r in refs), f"{name}: refers to nothing outside itself")
    px = pixels(name)
    check(len(px) == w * h * 4, f"{name}: renders at {w} x {h}")
    if len(px) != w * h * 4:
        continue
    alpha = px[3::4]
    if opaque:
        check(min(alpha) == 255, f"{name}: every pixel opaque")
    else:
        clear = sum(a == 0 for a in alpha) / (w * h)
        check(clear >= 0.1 and max(alpha) == 255,
              f"{name}: a shape on a transparent ground ({clear:.0%} clear)")

# The ship stands on its water, which runs to the bottom corners; above it, only the
# sky patch, which must not fill the rectangle.
ship = pixels("ship")
if len(ship) == 353 * 364 * 4:
    top_row = ship[3:353 * 4:4]
    check(min(top_row) == 0, "ship: the sky is a patch, not the whole rectangle")

qrc_path = os.path.join(assets, "assets.qrc")
qrc = ET.parse(qrc_path).getroot()
resources = qrc.findall("qresource")
check(len(resources) == 1 and resources[0].get("prefix") == "/pictures",
      "assets.qrc: one resource block, prefix /pictures")
listed = {}
for entry in qrc.iter("file"):
    listed[entry.get("alias")] = entry.text
check(sorted(listed) == sorted(pictures), "assets.qrc: an alias for each picture, no more")
for alias, file in sorted(listed.items()):
    check(file == f"{alias}.svg" and os.path.exists(os.path.join(assets, file)),
          f"assets.qrc: {alias} is {file}, which exists")

# Decode tumarko.ico and compare it pixel for pixel with the drawings, so an icon
# edited without remaking the .ico is caught.
ico = open(os.path.join(assets, "tumarko.ico"), "rb").read()
reserved, kind, count = struct.unpack_from("<HHH", ico)
check((reserved, kind, count) == (0, 1, 2), "tumarko.ico: two images")
seen = []
for i in range(count if (reserved, kind) == (0, 1) else 0):
    w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
    header = struct.unpack_from("<IiiHHI", ico, offset)
    seen.append(w)
    ok = (bits, colours, header[0], header[4], header[5]) == (4, 16, 40, 4, 0) and w == h
    check(ok, f"tumarko.ico: {w} x {h} image, 4 bits per pixel, uncompressed")
    name = f"icon-{w}"
    if not ok or name not in pictures:
        continue
    palette = [tuple(ico[offset + 40 + 4 * k:offset + 43 + 4 * k][::-1]) for k in range(16)]
    row = ((w * 4 + 31) // 32) * 4
    mask_row = ((w + 31) // 32) * 4
    xor = offset + 40 + 64
    mask = xor + row * h
    drawn = pixels(name)
    wrong = 0
    for y in range(h):
        up = h - 1 - y  # bitmaps are stored bottom row first
        for x in range(w):
            byte = ico[xor + up * row + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 15
            clear = (ico[mask + up * mask_row + x // 8] >> (7 - x % 8)) & 1
            r, g, b, a = drawn[4 * (y * w + x):4 * (y * w + x) + 4]
            if a == 0:
                # a clear pixel must be black in the colour part, or Windows XORs it on
                wrong += not (clear and palette[index] == (0, 0, 0))
            else:
                wrong += not (not clear and a == 255 and palette[index] == (r, g, b))
    check(wrong == 0, f"tumarko.ico: the {w} x {h} image matches {name}.svg ({wrong} pixels differ)")
check(sorted(seen) == [16, 32], "tumarko.ico: sizes 32 and 16")

if failures:
    print(f"{len(failures)} check(s) failed", file=sys.stderr)
    sys.exit(1)
print("all checks passed")
