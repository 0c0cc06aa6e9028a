"""version_test.py PROGRAM VERSION COPYRIGHT: the version resource read back from physcalc.exe
(with icoutils' wrestool) names the program and the project's version, its icon holds every
size from 16 to 256 px, and its manifest asks to run with the rights of whoever starts it."""
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def resource(program, kind, raw=True):
    return subprocess.run(["wrestool", "-x", *(["--raw"] if raw else []), f"--type={kind}", program],
                          capture_output=True, check=True).stdout


def blocks(data, offset=0, end=None):
    """The VS_VERSIONINFO tree's nodes below offset: (key, value bytes, is text, children)."""
    end = len(data) if end is None else end
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if kind == 1 else value_length
        value = data[value_start:value_start + value_size]
        children_start = (value_start + value_size + 3) & ~3
        yield key, value, kind == 1, list(blocks(data, children_start, offset + length))
        offset = (offset + length + 3) & ~3


def strings(tree):
    found = {}
    for key, value, is_text, children in tree:
        if is_text and not children:
            found[key] = value.decode("utf-16-le").rstrip("\0")
        found.update(strings(children))
    return found


def main(program, version, copyright_line):
    root = list(blocks(resource(program, 16)))
    key, fixed, _, children = root[0]
    signature, _, ms, ls = struct.unpack_from("<IIII", fixed)
    numbers = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    expected_numbers = tuple(int(part) for part in version.split(".")) + (0,)
    texts = strings(children)
    expected = {
        "FileDescription": "Вычисление физических формул",
        "ProductName": "physcalc",
        "FileVersion": version,
        "ProductVersion": version,
        "LegalCopyright": copyright_line,
        "OriginalFilename": "physcalc.exe",
    }
    wrong = {name: texts.get(name) for name, text in expected.items() if texts.get(name) != text}
    if key != "VS_VERSION_INFO" or signature != 0xFEEF04BD or numbers != expected_numbers or wrong:
        sys.exit(f"version resource: {key}, {numbers} (expected {expected_numbers}), wrong: {wrong}")

    # icotool seeks in what it reads: a file, not a pipe.
    with tempfile.NamedTemporaryFile(suffix=".ico") as icon:
        icon.write(resource(program, 14, raw=False))
        icon.flush()
        icons = subprocess.run(["icotool", "-l", icon.name], capture_output=True, check=True,
                               text=True).stdout
    sizes = {int(part.split("=")[1]) for part in icons.split() if part.startswith("--width=")}
    if not {16, 24, 32, 48, 64, 128, 256} <= sizes:
        sys.exit(f"the icon's sizes are {sorted(sizes)}")
    levels = [(node.get("level"), node.get("uiAccess"))
              for node in ElementTree.fromstring(resource(program, 24)).iter()
              if node.tag.endswith("}requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        sys.exit(f"the manifest's requested execution levels: {levels}")
    print(f"physcalc.exe {version}: {texts}; icon sizes {sorted(sizes)}; runs as invoked")


if __name__ == "__main__":
    main(*sys.argv[1:])
