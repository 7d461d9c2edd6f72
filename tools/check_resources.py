#!/usr/bin/env python3
"""Checks the compiled Windows resources and the icon file.

Usage: check_resources.py RAVELOCK.RES RAVELOCK.ICO APP.MANIFEST

Reads the .res that windres made from resources/ravelock.rc and checks the
manifest (resource 1), the version block (resource 1) and the icon group
(resource 102), all in US English, then checks that the .ico holds the seven
images the icon group promises. Prints each mismatch and a count; exits 1 on
any mismatch.
"""

import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
US_ENGLISH = 0x0409

# (size, bits per pixel), in the icon's order.
ICON_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]

VERSION_STRINGS = [
    ("CompanyName", "Velmora Software"),
    ("FileVersion", "1.3.0.0"),
    ("FileDescription", "Ravelock"),
    ("ProductVersion", "1.3.0.0"),
    ("ProductName", "Velmora Ravelock"),
    ("OriginalFilename", "Velmora Ravelock.exe"),
    ("InternalName", "Velmora Ravelock"),
    ("LongVersion", "Velmora Software"),
    ("PackageInfo", "Ravelock"),
    ("Release", "Final"),
]

# VS_FIXEDFILEINFO after its signature and structure version.
FIXED_FILE_INFO = {
    "file version": (0x00010003, 0x00000000),
    "product version": (0x00010003, 0x00000000),
    "flags mask": 0, "flags": 0, "OS": 4, "type": 1, "subtype": 0, "date": (0, 0),
}

passed = []
failures = []


def check(what, actual, expected):
    if actual == expected:
        passed.append(what)
    else:
        print(f"FAIL  {what}: {actual!r}, expected {expected!r}")
        failures.append(what)


def present(what, blob):
    check(what, "present" if blob else "missing", "present")
    return bool(blob)


def align4(offset):
    return (offset + 3) & ~3


def read_id(data, offset):
    """A resource type or name: 0xFFFF and a number, or a UTF-16 string."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0]:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_res(data):
    """{(type, name, language): bytes} of a .res file."""
    resources = {}
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        kind, after = read_id(data, offset + 8)
        name, after = read_id(data, after)
        language = struct.unpack_from("<H", data, align4(after) + 6)[0]
        start = offset + header_size
        if data_size:
            resources[(kind, name, language)] = data[start:start + data_size]
        offset = align4(start + data_size)
    return resources


def read_version_node(data, offset):
    """One node of a version block: (key, value, children, end offset)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0]:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    value_size = value_length * 2 if value_type == 1 else value_length
    value = data[value_start:value_start + value_size]
    if value_type == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    children = []
    child = align4(value_start + value_size)
    while child < end:
        node = read_version_node(data, child)
        children.append(node[:3])
        child = align4(node[3])
    return key, value, children, end


def check_version(block):
    if not present("version resource 1 (US English)", block):
        return
    key, fixed, children, _ = read_version_node(block, 0)
    check("version block key", key, "VS_VERSION_INFO")
    fields = struct.unpack("<13I", fixed)
    check("fixed file info signature", fields[0], 0xFEEF04BD)
    actual = {
        "file version": fields[2:4], "product version": fields[4:6],
        "flags mask": fields[6], "flags": fields[7], "OS": fields[8],
        "type": fields[9], "subtype": fields[10], "date": fields[11:13],
    }
    for name, expected in FIXED_FILE_INFO.items():
        check(f"fixed file info {name}", actual[name], expected)
    blocks = {child[0]: child for child in children}
    check("version blocks", sorted(blocks), ["StringFileInfo", "VarFileInfo"])
    string_tables = blocks["StringFileInfo"][2]
    check("string tables", [table[0] for table in string_tables], ["040904b0"])
    strings = [(k, v) for k, v, _ in string_tables[0][2]]
    check("version string keys and their order", [k for k, _ in strings], [k for k, _ in VERSION_STRINGS])
    for key, value in VERSION_STRINGS:
        check(f"version string {key}", dict(strings).get(key), value)
    translation = blocks["VarFileInfo"][2]
    check("translation", [(k, struct.unpack("<HH", v)) for k, v, _ in translation],
          [("Translation", (0x0409, 1200))])


def check_icon_group(group, resources):
    if not present("icon group 102 (US English)", group):
        return
    _, kind, count = struct.unpack_from("<HHH", group)
    check("icon group type and count", (kind, count), (1, len(ICON_IMAGES)))
    entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
    check("icon group images", [(w or 256, bits) for w, _, _, _, _, bits, _, _ in entries], ICON_IMAGES)
    check("icon group images present",
          all((RT_ICON, entry[7], US_ENGLISH) in resources for entry in entries), True)


def image_format(blob):
    """(size, bits per pixel) from a PNG or BMP image of an icon."""
    if blob.startswith(b"\x89PNG\r\n\x1a\n"):
        width, height, depth, colour_type = struct.unpack(">IIBB", blob[16:26])
        channels = {6: 4, 2: 3, 0: 1}.get(colour_type, 0)
        return (width if width == height else None), depth * channels
    _, width, double_height, _, bits = struct.unpack_from("<IiiHH", blob)
    return (width if double_height == 2 * width else None), bits


def check_icon_file(data):
    reserved, kind, count = struct.unpack_from("<HHH", data)
    check("icon file header", (reserved, kind, count), (0, 1, len(ICON_IMAGES)))
    directory = []
    formats = []
    for i in range(count):
        width, height, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        directory.append((width or 256, bits) if width == height and planes == 1 else None)
        formats.append(image_format(data[offset:offset + size]))
    check("icon file directory", directory, ICON_IMAGES)
    check("icon file images", formats, ICON_IMAGES)


def main():
    res_path, icon_path, manifest_path = sys.argv[1:4]
    with open(res_path, "rb") as res, open(icon_path, "rb") as icon, open(manifest_path, "rb") as manifest:
        resources = read_res(res.read())
        icon_data = icon.read()
        manifest_data = manifest.read()
    compiled_manifest = resources.get((RT_MANIFEST, 1, US_ENGLISH))
    if present("manifest resource 1 (US English)", compiled_manifest):
        check("manifest resource holds app.manifest", compiled_manifest == manifest_data, True)
    check_version(resources.get((RT_VERSION, 1, US_ENGLISH), b""))
    check_icon_group(resources.get((RT_GROUP_ICON, 102, US_ENGLISH), b""), resources)
    check_icon_file(icon_data)
    total = len(passed) + len(failures)
    print(f"Compiled resources and icon file: {len(passed)} of {total} checks right.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
