"""A sprite sheet: the frames of a turning coin, and a gem."""
import math
import plistlib

from canvas import Canvas, write

CELL = 48
TURN_FRAMES = 6


def coin(sheet, x, squeeze):
    for color, radius in (((176, 116, 28), 21), ((244, 196, 72), 18), ((214, 152, 44), 10)):
        width = 2 * radius * squeeze + (4 if radius == 21 else 0)
        sheet.box(color, x - width / 2, CELL / 2 - radius, width, 2 * radius, min(width / 2, radius))


def gem(sheet, x):
    for color, radius, rise in (((32, 104, 176), 22, 0), ((84, 184, 240), 17, 0), ((214, 244, 255), 6, 7)):
        sheet.paint(color, lambda px, py: (abs(px - x) + abs(py - CELL / 2 + rise) - radius) / math.sqrt(2))


sheet = Canvas(CELL * (TURN_FRAMES + 1), CELL)
for frame in range(TURN_FRAMES):
    coin(sheet, CELL * (frame + 0.5), abs(math.cos(math.pi * frame / TURN_FRAMES)))
gem(sheet, CELL * (TURN_FRAMES + 0.5))
sheet.save("sprites/treasure.png")

names = [f"coin{frame + 1}" for frame in range(TURN_FRAMES)] + ["gem"]
size = f"{{{CELL},{CELL}}}"
frames = {
    name: {"frame": f"{{{{{CELL * cell},0}},{size}}}", "offset": "{0,0}", "rotated": False, "sourceSize": size}
    for cell, name in enumerate(names)
}
write("sprites/treasure.plist", plistlib.dumps({"frames": frames, "metadata": {"format": 2}}))
