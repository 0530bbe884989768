#!/usr/bin/env python3
"""Writes src/platform/linux/text/unicode_tables.h, the tables of Unicode properties that the text layer keeps itself
because the libraries that it uses answer them for an older version of Unicode, or not at all.

It reads the Unicode Character Database as Debian's unicode-data package installs it, and for the joining types asks
the system's FriBidi what it answers, so that the table holds only what FriBidi's older tables get wrong. Run it as
`./dev tables`, which installs that package, again when either changes; `--check` tells whether the file is up to
date.
"""

import argparse
import ctypes
import pathlib
import sys

DATA = pathlib.Path("/usr/share/unicode")
OUT = pathlib.Path(__file__).resolve().parent.parent / "src/platform/linux/text/unicode_tables.h"


def entries(path):
    """(first, last, fields) of each line of a data file."""
    for line in path.open(encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = [field.strip() for field in line.split(";")]
        first, _, last = fields[0].partition("..")
        yield int(first, 16), int(last or first, 16), fields[1:]


def version():
    for line in (DATA / "ReadMe.txt").open(encoding="utf-8"):
        if "Version" in line and "of the Unicode Standard" in line:
            return line.split("Version", 1)[1].split()[0]
    sys.exit("no version in ReadMe.txt")


def with_property(path, name):
    found = set()
    for first, last, fields in entries(path):
        if fields[0] == name:
            found.update(range(first, last + 1))
    return found


def ranges(characters):
    merged = []
    for character in sorted(characters):
        if merged and merged[-1][1] + 1 == character:
            merged[-1][1] = character
        else:
            merged.append([character, character])
    return merged


# FriBidi's joining types, as its header defines them.
JOINING = {"U": 0x00, "R": 0x05, "D": 0x07, "C": 0x03, "L": 0x06, "T": 0x0C, "G": 0x10}
NAMES = {value: name for name, value in JOINING.items()}


def newer_joining_types():
    """The letters that join otherwise than FriBidi says: those that Unicode gave a joining type after the version
    of FriBidi's tables, or changed since. Marks and formats, which are transparent, the text layer finds itself."""
    fribidi = ctypes.CDLL("libfribidi.so.0")
    fribidi.fribidi_get_joining_type.restype = ctypes.c_uint8
    fribidi.fribidi_get_joining_type.argtypes = [ctypes.c_uint32]
    fribidi_version = ctypes.c_char_p.in_dll(fribidi, "fribidi_unicode_version").value.decode()
    listed = {}
    for first, last, fields in entries(DATA / "ArabicShaping.txt"):
        for character in range(first, last + 1):
            listed[character] = fields[1]
    newer = []
    for character, joining in sorted(listed.items()):
        if joining not in "DRLC":
            continue
        if NAMES.get(fribidi.fribidi_get_joining_type(character)) == joining:
            continue
        if newer and newer[-1][1] + 1 == character and newer[-1][2] == joining:
            newer[-1][1] = character
        else:
            newer.append([character, character, joining])
    return newer, fribidi_version


def emit_ranges(name, found, comment):
    lines = [f"/// {line}" for line in comment]
    lines.append(f"inline constexpr CharacterRange {name}[] = {{")
    lines += [f"    {{0x{first:04x}, 0x{last:04x}}}," for first, last in found]
    lines.append("};")
    return lines


def generate():
    unicode_version = version()
    presentation = with_property(DATA / "emoji/emoji-data.txt", "Emoji_Presentation")
    modifiers = with_property(DATA / "emoji/emoji-data.txt", "Emoji_Modifier")
    indicators = with_property(DATA / "PropList.txt", "Regional_Indicator")
    newer, fribidi_version = newer_joining_types()
    out = [
        "#pragma once",
        "",
        f"// Tables of Unicode {unicode_version} that the libraries lack, or hold for an older version: made by",
        "// tools/unicode_tables.py from the Unicode Character Database, joining types against FriBidi's own tables",
        f"// ({fribidi_version}). Made, not edited: run the script again for a newer version.",
        "",
        "#include <fribidi.h>",
        "",
        "namespace curtain::platform::unicode_tables {",
        "",
        "struct CharacterRange {",
        "    char32_t first;",
        "    char32_t last;",
        "};",
        "",
        "struct JoiningRange {",
        "    char32_t first;",
        "    char32_t last;",
        "    FriBidiJoiningType joining;",
        "};",
        "",
        "// clang-format off",
    ]
    out += emit_ranges(
        "kEmojiPresentationInBasicPlane",
        ranges(c for c in presentation if c < 0x10000),
        ["Emoji_Presentation (emoji-data.txt) within the basic plane."],
    )
    out.append("")
    out += emit_ranges(
        "kEmojiPresentationAlone",
        ranges(c for c in presentation if c >= 0x10000 and c not in modifiers and c not in indicators),
        [
            "Emoji_Presentation (emoji-data.txt) above the basic plane, but for Regional_Indicator (PropList.txt) and",
            "Emoji_Modifier: the emoji that are such alone.",
        ],
    )
    out.append("")
    out.append("/// Joining types of ArabicShaping.txt, D, R, L and C, where FriBidi's differ.")
    out.append("inline constexpr JoiningRange kNewerJoiningTypes[] = {")
    out += [
        f"    {{0x{first:04x}, 0x{last:04x}, FRIBIDI_JOINING_TYPE_{joining}}}," for first, last, joining in newer
    ]
    out += ["};", "// clang-format on", "", "} // namespace curtain::platform::unicode_tables", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="fail where the file differs from what it makes")
    arguments = parser.parse_args()
    if not (DATA / "ArabicShaping.txt").exists():
        sys.exit(f"{DATA} lacks the Unicode data: ./dev tables installs it")
    made = generate()
    if arguments.check:
        if OUT.read_text(encoding="utf-8") != made:
            sys.exit(f"{OUT.name} is out of date: run {pathlib.Path(__file__).name}")
        return
    OUT.write_text(made, encoding="utf-8")


if __name__ == "__main__":
    main()
