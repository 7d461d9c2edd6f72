#!/usr/bin/env python3
"""Checks the Windows resources of the program.

Usage: check_resources.py VERSION RESOURCES RAVELOCK.ICO APP.MANIFEST

RESOURCES is the .res that windres made from the resource script, or the
built "Velmora Ravelock.exe" itself. Checks the manifest (resource 1) and its
settings, the version block (resource 1) and the icon group (resource 102),
all in US English, against VERSION (four numbers, as in CMakeLists.txt), then
checks that the .ico holds the seven images the icon group promises. Prints
each mismatch and a count; exits 1 on any mismatch.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
US_ENGLISH = 0x0409

# (size, bits per pixel), in the icon's order.
ICON_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]


def version_strings(version):
    return [
        ("CompanyName", "Velmora Software"),
        ("FileVersion", version),
        ("FileDescription", "Ravelock"),
        ("ProductVersion", version),
        ("ProductName", "Velmora Ravelock"),
        ("OriginalFilename", "Velmora Ravelock.exe"),
        ("InternalName", "Velmora Ravelock"),
        ("LongVersion", "Velmora Software"),
        ("PackageInfo", "Ravelock"),
        ("Release", "Final"),
    ]


def fixed_file_info(version):
    """VS_FIXEDFILEINFO after its signature and structure version."""
    major, minor, bug, stage = (int(part) for part in version.split("."))
    packed = ((major << 16) | minor, (bug << 16) | stage)
    return {
        "file version": packed, "product version": packed,
        "flags mask": 0, "flags": 0, "OS": 4, "type": 1, "subtype": 0, "date": (0, 0),
    }


ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

IDENTITY = [(ASM_V1, "assemblyIdentity")]
SUPPORTED_OS = [(COMPATIBILITY, "compatibility"), (COMPATIBILITY, "application"), (COMPATIBILITY, "supportedOS")]
EXECUTION_LEVEL = [(ASM_V3, "trustInfo"), (ASM_V3, "security"), (ASM_V3, "requestedPrivileges"),
                   (ASM_V3, "requestedExecutionLevel")]
COMMON_CONTROLS = [(ASM_V1, "dependency"), (ASM_V1, "dependentAssembly"), (ASM_V1, "assemblyIdentity")]
WINDOWS_SETTINGS = [(ASM_V3, "application"), (ASM_V3, "windowsSettings")]


def manifest_settings(version):
    """(what, path of elements below <assembly>, attribute or None for the text, value)."""
    return [
        ("manifestVersion", [], "manifestVersion", "1.0"),
        ("identity version", IDENTITY, "version", version),
        ("identity processorArchitecture", IDENTITY, "processorArchitecture", "*"),
        ("identity name", IDENTITY, "name", "Velmora Ravelock.exe"),
        ("identity type", IDENTITY, "type", "win32"),
        ("supportedOS Id (Windows 10 and 11)", SUPPORTED_OS, "Id", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),
        ("requestedExecutionLevel level", EXECUTION_LEVEL, "level", "requireAdministrator"),
        ("requestedExecutionLevel uiAccess", EXECUTION_LEVEL, "uiAccess", "False"),
        ("common controls name", COMMON_CONTROLS, "name", "Microsoft.Windows.Common-Controls"),
        ("common controls version", COMMON_CONTROLS, "version", "6.0.0.0"),
        ("common controls type", COMMON_CONTROLS, "type", "win32"),
        ("common controls processorArchitecture", COMMON_CONTROLS, "processorArchitecture", "*"),
        ("common controls language", COMMON_CONTROLS, "language", "*"),
        ("common controls publicKeyToken", COMMON_CONTROLS, "publicKeyToken", "6595b64144ccf1df"),
        ("dpiAware", WINDOWS_SETTINGS + [(SETTINGS_2005, "dpiAware")], None, "True/pm"),
        ("dpiAwareness", WINDOWS_SETTINGS + [(SETTINGS_2016, "dpiAwareness")], None, "permonitorv2,permonitor"),
        ("longPathAware", WINDOWS_SETTINGS + [(SETTINGS_2016, "longPathAware")], None, "true"),
    ]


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


def read_exe(data):
    """{(type, name, language): bytes} of the resource section of a PE file."""
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        raise ValueError("not a Windows executable")
    section_count, optional_size = struct.unpack_from("<H12xH", data, header + 6)
    optional = header + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    sections = []
    for i in range(section_count):
        size, address, _, raw = struct.unpack_from("<IIII", data, optional + optional_size + 40 * i + 8)
        sections.append((address, size, raw))

    def offset_of(rva):
        for address, size, raw in sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"address {rva:#x} is in no section")

    base = offset_of(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            if key & 0x80000000:
                length = struct.unpack_from("<H", data, base + (key & 0x7FFFFFFF))[0]
                start = base + (key & 0x7FFFFFFF) + 2
                key = data[start:start + 2 * length].decode("utf-16-le")
            yield key, target & 0x7FFFFFFF

    resources = {}
    for kind, names in entries(0):
        for name, languages in entries(names):
            for language, leaf in entries(languages):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                resources[(kind, name, language)] = data[offset_of(rva):offset_of(rva) + size]
    return resources


def check_manifest(blob, manifest_file, version):
    if not present("manifest resource 1 (US English)", blob):
        return
    check("manifest resource holds app.manifest", blob == manifest_file, True)
    assembly = ElementTree.fromstring(blob)
    check("manifest root", assembly.tag, f"{{{ASM_V1}}}assembly")
    for what, path, attribute, expected in manifest_settings(version):
        matches = [assembly]
        for namespace, name in path:
            matches = [child for parent in matches for child in parent.findall(f"{{{namespace}}}{name}")]
        values = [node.text if attribute is None else node.get(attribute) for node in matches]
        check(f"manifest {what}", values, [expected])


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


def check_version(block, version):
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
    for name, expected in fixed_file_info(version).items():
        check(f"fixed file info {name}", actual[name], expected)
    blocks = {child[0]: child for child in children}
    check("version blocks", sorted(blocks), ["StringFileInfo", "VarFileInfo"])
    string_tables = blocks["StringFileInfo"][2]
    check("string tables", [table[0] for table in string_tables], ["040904b0"])
    strings = [(k, v) for k, v, _ in string_tables[0][2]]
    expected_strings = version_strings(version)
    check("version string keys and their order", [k for k, _ in strings], [k for k, _ in expected_strings])
    for key, value in expected_strings:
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
    version, resources_path, icon_path, manifest_path = sys.argv[1:5]
    with open(resources_path, "rb") as res, open(icon_path, "rb") as icon, open(manifest_path, "rb") as manifest:
        data = res.read()
        resources = read_exe(data) if data.startswith(b"MZ") else read_res(data)
        icon_data = icon.read()
        manifest_data = manifest.read()
    check_manifest(resources.get((RT_MANIFEST, 1, US_ENGLISH), b""), manifest_data, version)
    check_version(resources.get((RT_VERSION, 1, US_ENGLISH), b""), version)
    check_icon_group(resources.get((RT_GROUP_ICON, 102, US_ENGLISH), b""), resources)
    check_icon_file(icon_data)
    total = len(passed) + len(failures)
    print(f"Resources of {resources_path} and icon file: {len(passed)} of {total} checks right.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
