#!/usr/bin/env python3
"""Splits an .ico into the pieces app/tumarko.rc declares raw: one file per image
(icon-30001.res-data for 32 x 32, icon-30002.res-data for 16 x 16) and the group
directory that names them (icon-group.res-data).

Usage: assets/icon-pieces.py [ICO [OUTPUT_DIR]]
       (defaults: tumarko.ico next to this script, and the folder the .ico is in)
"""
import os
import struct
import sys

# The ICON statement would number the images itself; these ids are fixed instead.
IMAGE_IDS = {32: 30001, 16: 30002}


def pieces(ico):
    reserved, kind, count = struct.unpack_from("<HHH", ico)
    if (reserved, kind) != (0, 1) or count != len(IMAGE_IDS):
        sys.exit(f"not an icon of {len(IMAGE_IDS)} images: reserved {reserved}, "
                 f"type {kind}, {count} images")
    images = {}
    group = struct.pack("<HHH", 0, 1, count)
    for i in range(count):
        w, h, colours, zero, planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * i)
        image_id = IMAGE_IDS.get(w)
        if image_id is None or h != w or image_id in images:
            sys.exit(f"image {i}: {w} x {h}, wanted one each of {sorted(IMAGE_IDS)}")
        if offset + size > len(ico):
            sys.exit(f"image {i}: {size} bytes at {offset} run past the end of the file")
        images[image_id] = ico[offset:offset + size]
        # The group entry is the .ico entry with the resource id where the file offset was.
        group += struct.pack("<BBBBHHIH", w, h, colours, zero, planes, bits, size, image_id)
    return images, group


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ico_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "tumarko.ico")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.abspath(ico_path))
    with open(ico_path, "rb") as f:
        images, group = pieces(f.read())
    written = {f"icon-{image_id}.res-data": data for image_id, data in images.items()}
    written["icon-group.res-data"] = group
    for name, data in written.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(f"wrote {os.path.join(out, name)} ({len(data)} bytes)")


if __name__ == "__main__":
    main()
