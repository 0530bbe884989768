#!/usr/bin/env python3
"""Checks that each folder of src/ includes only the layers it builds on, and only the libraries meant for it.

The layers come from the `curtain_library(NAME BUILDS_ON ...)` line of each folder's CMakeLists.txt.
"""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# Headers that only some folders may include.
CONFINED = [
    (r"lua\.h|lua\.hpp|lauxlib\.h|lualib\.h|tolua", ("script/", "bindings/", "app/")),
    (r"SDL|uv\.h|pango/|cairo|fontconfig/|png\.h|jpeglib\.h|tiffio|webp/|platform/linux/", ("platform/linux/",)),
]


def read_layers():
    layers = {}
    for listing in SOURCES.glob("*/CMakeLists.txt"):
        declared = re.search(r"curtain_library\(\w+(?:\s+BUILDS_ON([a-z\s]+))?", listing.read_text())
        layers[listing.parent.name] = (declared[1] or "").split()
    return layers


def reachable(layers, name):
    return {name}.union(*(reachable(layers, lower) for lower in layers[name]))


def breaches(layers, path):
    name = path.relative_to(SOURCES).as_posix()
    allowed = reachable(layers, name.split("/")[0])
    for opener, header in re.findall(r'^\s*#\s*include\s*(["<])([^">]+)', path.read_text(), re.MULTILINE):
        if opener == '"' and header.split("/")[0] not in allowed:
            yield f"src/{name}: {header} is not in a layer that this folder builds on"
        for pattern, folders in CONFINED:
            if re.match(pattern, header) and not name.startswith(folders):
                yield f"src/{name}: {header} may only be included in {', '.join(folders)}"


def main():
    layers = read_layers()
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [breach for path in files for breach in breaches(layers, path)]
    print("\n".join(found) or f"{len(files)} files keep to their layers")
    return bool(found)


if __name__ == "__main__":
    sys.exit(main())
