#!/usr/bin/env python3
"""Writes the files of this folder with Python's own libraries, so that the readers are checked against other code."""
import datetime
import gzip
import plistlib
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).parent
MASK = 0xFFFFFFFF

SAMPLE = {
    "frames": {"hero.png": {"frame": "{{2,2},{30,40}}", "rotated": True, "trimmed": False}},
    "text": " 你好 <&> 😀 ",
    "empty": "",
    "integers": [5, -7, 2**40],
    "reals": [0.5, 0.1, 3.0, -1e-7],
    "mixed": ["a", datetime.datetime(2015, 1, 2), b"data", [[]], {}],
    "date": datetime.datetime(2015, 1, 2),
}


def key_stream(key):
    """1,024 zero words after six rounds of XXTEA."""
    words, total = [0] * 1024, 0
    for _ in range(6):
        total = (total + 0x9E3779B9) & MASK
        for p in range(1024):
            z, y = words[p - 1], words[(p + 1) % 1024]
            mixed = ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((total ^ y) + (key[p & 3 ^ total >> 2 & 3] ^ z))
            words[p] = (words[p] + mixed) & MASK
    return words


def scrambled_ccz(content, key):
    body = bytearray(struct.pack(">I", len(content)) + zlib.compress(content, 0))
    for word, mask in zip([*range(512), *range(512, len(body) // 4, 64)], key_stream(key)):
        struct.pack_into("<I", body, 4 * word, struct.unpack_from("<I", body, 4 * word)[0] ^ mask)
    return b"CCZp" + bytes(8) + body


def doubling(levels):
    """An array that holds one array twice, and so on down. The binary form stores each of them once."""
    return [doubling(levels - 1)] * 2 if levels else []


DIGITS = b"0123456789" * 300
FILES = {
    "sample_xml.plist": plistlib.dumps(SAMPLE, sort_keys=False),
    "sample_binary.plist": plistlib.dumps(SAMPLE, sort_keys=False, fmt=plistlib.FMT_BINARY),
    "doubling.plist": plistlib.dumps({"a": doubling(40)}, fmt=plistlib.FMT_BINARY),
    "digits.gz": gzip.compress(DIGITS, mtime=0),
    "digits.zlib": zlib.compress(DIGITS),
    "digits_scrambled.ccz": scrambled_ccz(DIGITS, [1, 2, 3, 0xFFFFFFFE]),
}

for name, data in FILES.items():
    (HERE / name).write_bytes(data)
