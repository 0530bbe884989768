"""Paints the showcase's pictures. Each script beside this one makes the assets of one screen: run it with python3."""
import math
import pathlib
import struct
import zlib

SHOWCASE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "showcase"


def write(name, content):
    """Writes text or bytes to a file of the showcase."""
    path = SHOWCASE / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content.encode() if isinstance(content, str) else content)


class Canvas:
    """A transparent picture. Positions are pixels from the top left; colours are (r, g, b) or (r, g, b, a)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def paint(self, color, distance):
        """Fills the shape for whose points distance(x, y) is negative, with smooth edges."""
        *rgb, alpha = (*color, 255)[:4]
        for y, row in enumerate(self.pixels):
            for x, (*under, under_alpha) in enumerate(row):
                top = alpha * min(1, max(0, 0.5 - distance(x + 0.5, y + 0.5)))
                if top > 0:
                    rest = under_alpha * (1 - top / 255)
                    mixed = [round((a * top + b * rest) / (top + rest)) for a, b in zip(rgb, under)]
                    row[x] = (*mixed, round(top + rest))
        return self

    def box(self, color, left, top, width, height, radius=0):
        def distance(x, y):
            dx = abs(x - left - width / 2) - width / 2 + radius
            dy = abs(y - top - height / 2) - height / 2 + radius
            return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

        return self.paint(color, distance)

    def disc(self, color, x, y, radius):
        return self.box(color, x - radius, y - radius, 2 * radius, 2 * radius, radius)

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        rows = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in self.pixels)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")

    def save(self, name):
        write(name, self.png())
