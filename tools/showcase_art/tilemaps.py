"""An island of square tiles, with a jetty, trees and a marked spot."""
import base64
import math
import struct
import zlib

from canvas import Canvas, write

SIDE, WIDTH, HEIGHT = 16, 48, 18
WATER, SAND, GRASS, TREE, PLANKS = range(1, 6)
DIAGONAL = 0x20000000

tiles = Canvas(5 * SIDE, SIDE)
tiles.box((52, 112, 176), 0, 0, SIDE, SIDE).box((96, 156, 214), 3, 5, 6, 1).box((96, 156, 214), 8, 11, 5, 1)
tiles.box((226, 202, 140), 16, 0, SIDE, SIDE).box((204, 176, 112), 20, 9, 2, 1).box((204, 176, 112), 27, 4, 2, 1)
tiles.box((96, 164, 84), 32, 0, SIDE, SIDE).box((72, 140, 68), 36, 4, 1, 3).box((72, 140, 68), 43, 10, 1, 3)
tiles.box((110, 76, 48), 55, 9, 2, 6).disc((36, 104, 60), 56, 6, 5.5)
for plank in range(4):
    tiles.box((150, 104, 62), 64 + 4 * plank, 2, 3, 12)
tiles.save("tilemaps/tiles.png")


def height(x, y):
    return 1 - math.hypot((x - 23.5) / 20, (y - 8.5) / 7) + 0.12 * math.sin(x * 0.6) * math.cos(y * 0.7)


def ground(x, y):
    return GRASS if height(x, y) > 0.25 else SAND if height(x, y) > 0.05 else WATER


def things(x, y):
    if x == 18 and y > 12:
        return PLANKS | DIAGONAL
    return TREE if height(x, y) > 0.35 and (x * x * 7 + y * 13) % 9 == 0 else 0


def layer(name, gid):
    cells = b"".join(struct.pack("<I", gid(x, y)) for y in range(HEIGHT) for x in range(WIDTH))
    data = base64.b64encode(zlib.compress(cells, 9)).decode()
    return f""" <layer name="{name}" width="{WIDTH}" height="{HEIGHT}">
  <data encoding="base64" compression="zlib">{data}</data>
 </layer>"""


write("tilemaps/island.tmx", f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{WIDTH}" height="{HEIGHT}" tilewidth="{SIDE}" tileheight="{SIDE}">
 <tileset firstgid="1" name="tiles" tilewidth="{SIDE}" tileheight="{SIDE}">
  <image source="tiles.png"/>
 </tileset>
{layer("ground", ground)}
{layer("things", things)}
 <objectgroup name="places">
  <object name="harbour" x="336" y="264"/>
 </objectgroup>
</map>
""")
