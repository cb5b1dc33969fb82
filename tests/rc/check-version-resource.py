"""Reads a compiled tumarko.res and checks its version strings, translation, fixed version
block and icon group against assets/tumarko.ico.

Usage: check-version-resource.py RES ICO
"""

import struct
import sys

data = open(sys.argv[1], "rb").read()
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def read_id(pos):
    if struct.unpack_from("<H", data, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
    end = pos
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


# A .res file is a run of resources, each a header (size, type, name, ...) and its data.
resources = {}
pos = 0
while pos < len(data):
    size, header = struct.unpack_from("<II", data, pos)
    kind, after = read_id(pos + 8)
    name, after = read_id(after)
    resources[(kind, name)] = data[pos + header:pos + header + size]
    pos = (pos + header + size + 3) & ~3

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def sz(pos):
    end = pos
    while data_v[end:end + 2] != b"\0\0":
        end += 2
    return data_v[pos:end].decode("utf-16-le"), end + 2


def align(pos):
    return (pos + 3) & ~3


def node(pos):
    """One block of the version tree: key, value bytes, children, end."""
    length, value_length, text = struct.unpack_from("<HHH", data_v, pos)
    key, after = sz(pos + 6)
    after = align(after)
    value_bytes = value_length * 2 if text else value_length
    value = data_v[after:after + value_bytes]
    child = align(after + value_bytes)
    children = []
    while child < pos + length:
        children.append(node(child))
        child = align(children[-1][3])
    return key, value, children, pos + length, text


version = resources.get((RT_VERSION, 1))
check(version is not None, "a version resource with id 1")
if version is not None:
    data_v = version
    key, fixed, children, _, _ = node(0)
    check(key == "VS_VERSION_INFO", "the version tree starts with VS_VERSION_INFO")
    fields = struct.unpack_from("<13I", fixed) if len(fixed) == 52 else (0,) * 13
    check(fields[0] == 0xFEEF04BD, "the fixed file information block is present")
    check(fields[2:4] == (0x00010000, 0), "fixed file version 1.0.0.0")
    check(fields[4:6] == (0x00010000, 0), "fixed product version 1.0.0.0")
    check(fields[6] == 0x3F, "file flags mask 0x3F")
    check(fields[7] == 0, "no file flags")
    check(fields[8] == 0x4, "file OS VOS__WINDOWS32 (0x4)")
    check(fields[9] == 0x1, "file type VFT_APP")

    by_key = {c[0]: c for c in children}
    strings = by_key.get("StringFileInfo", (None, b"", [], 0, 0))[2]
    check([t[0] for t in strings] == ["040904B0"], "one string table, 040904B0")
    want = [
        ("CompanyName", "тарл"),
        ("ProductName", "ЖУР4"),
        ("FileVersion", "1.00"),
        ("ProductVersion", "1.00"),
        ("InternalName", "пуно"),
        ("OriginalFilename", "пуно.exe"),
    ]
    got = []
    for table in strings:
        for k, v, _, _, text in table[2]:
            got.append((k, v.decode("utf-16-le").rstrip("\0") if text else None))
    for k, v in want:
        check((k, v) in got, f'string {k} = "{v}"')
        # The same pair as raw UTF-16LE, as a reader scanning the file would meet it.
        raw = k.encode("utf-16-le") + b"\0\0"
        raw_value = v.encode("utf-16-le") + b"\0\0"
        at = version.find(raw)
        check(at >= 0 and version.find(raw_value, at + len(raw)) == align(at + len(raw)),
              f"{k} and its value sit together in UTF-16LE")
    check(got == want, "the six strings and nothing else, in this order")

    var = by_key.get("VarFileInfo", (None, b"", [], 0, 0))[2]
    translation = [v for k, v, _, _, _ in var if k == "Translation"]
    check(translation == [struct.pack("<HH", 0x0409, 0x04B0)],
          "translation 0x0409, 0x04B0")

group = resources.get((RT_GROUP_ICON, 1))
check(group is not None, "an icon group with id 1")
if group is not None:
    reserved, kind, count = struct.unpack_from("<HHH", group)
    check((reserved, kind, count) == (0, 1, 2), "the group lists two icon images")
    sizes = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, image_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * i)
        image = resources.get((RT_ICON, image_id))
        header = struct.unpack_from("<IiiHH", image) if image and len(image) >= 14 else None
        check(image is not None and len(image) == size,
              f"icon image {image_id} exists with the {size} bytes the group says")
        check(bits == 4 and colours == 16 and header is not None and header[4] == 4,
              f"icon image {image_id} has 4 bits per pixel, 16 colours")
        check(header is not None and header[1] == w and header[2] == 2 * h,
              f"icon image {image_id} is {w} x {h} with its mask")
        sizes.append(w)
    check(sorted(sizes) == [16, 32], "icon images of 32 x 32 and 16 x 16")

# Leftovers of an ICON statement (images 1 and 2, a second group) would sit beside these.
icons = sorted(name for kind, name in resources if kind == RT_ICON)
check(icons == [30001, 30002], f"icon images 30001 and 30002 and no others ({icons})")
groups = sorted(name for kind, name in resources if kind == RT_GROUP_ICON)
check(groups == [1], f"one icon group, id 1 ({groups})")

entries = []
if group is not None and len(group) == 6 + 14 * 2:
    entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(2)]
check(len(entries) == 2, "the group is a header and two entries, nothing more")
for entry, (image_id, side) in zip(entries, ((30001, 32), (30002, 16))):
    w, h, colours, reserved, planes, bits, size, named = entry
    image = resources.get((RT_ICON, image_id), b"")
    check(named == image_id, f"group entry for {side} x {side} names image {image_id} ({named})")
    check((w, h, colours, reserved, planes, bits) == (side, side, 16, 0, 1, 4),
          f"group entry {named}: {side} x {side}, 16 colours, 1 plane, 4 bits ({entry[:6]})")
    check(size == len(image), f"group entry {named}: {size} bytes, as image {image_id} has")
    header = struct.unpack_from("<IiiHHI", image) if len(image) >= 20 else None
    check(header == (40, side, 2 * side, 1, 4, 0),
          f"image {image_id}: a {side} x {side} 4-bit uncompressed bitmap with its mask")
    row = ((side * 4 + 31) // 32) * 4
    mask_row = ((side + 31) // 32) * 4
    check(len(image) == 40 + 16 * 4 + (row + mask_row) * side,
          f"image {image_id}: header, 16 colours, pixels and mask ({len(image)} bytes)")

# The resource is built from pieces cut from the .ico; a piece left behind when the
# .ico is remade shows here.
ico = open(sys.argv[2], "rb").read()
ico_entries = []
if struct.unpack_from("<HHH", ico) == (0, 1, 2):
    ico_entries = [struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i) for i in range(2)]
check(len(ico_entries) == 2, "tumarko.ico holds two images")
by_side = {e[0]: e for e in ico_entries}
for (image_id, side), entry in zip(((30001, 32), (30002, 16)), entries):
    source = by_side.get(side)
    if source is None:
        check(False, f"tumarko.ico has a {side} x {side} image")
        continue
    size, offset = source[6], source[7]
    check(resources.get((RT_ICON, image_id)) == ico[offset:offset + size],
          f"image {image_id} is, byte for byte, the {side} x {side} image of tumarko.ico")
    check(entry[:7] == source[:7],
          f"group entry {image_id} carries tumarko.ico's directory entry for {side} x {side}")

if failures:
    print(f"{len(failures)} check(s) failed", file=sys.stderr)
    sys.exit(1)
print("all checks passed")
