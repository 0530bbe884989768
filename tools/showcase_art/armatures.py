"""A sprite sheet: the parts of a jointed figure that faces right, and the blades on its cap."""
import plistlib

from canvas import Canvas, write

SKIN, INK, CAP = (246, 204, 164), (52, 32, 40), (214, 72, 88)
COAT, SLEEVE, TROUSERS, SHOE = (232, 176, 64), (208, 146, 44), (96, 176, 214), (240, 236, 228)

sheet = Canvas(192, 48)
frames = {}


def part(name, width, height):
    """Takes the next place on the sheet, and answers its left edge."""
    left = sum(size[0] + 2 for _, size in frames.values())
    frames[name] = (left, (width, height))
    return left


for name, eye_height in (("head", 6), ("blink", 2)):
    x = part(name, 32, 30)
    sheet.disc(SKIN, x + 15, 15, 14).disc(SKIN, x + 28, 18, 3.5)
    sheet.box(CAP, x + 3, 0, 24, 9, 4).box(CAP, x + 14, 6, 18, 3, 1.5)
    sheet.box(INK, x + 20, 14 - eye_height / 2, 4, eye_height, 1).box(INK, x + 18, 22, 7, 2, 1)

x = part("body", 24, 44)
sheet.box(COAT, x, 0, 24, 44, 9).disc(INK, x + 19, 14, 1.5).disc(INK, x + 19, 24, 1.5)
x = part("thigh", 12, 32)
sheet.box(TROUSERS, x, 0, 12, 32, 6)
x = part("shin", 20, 30)
sheet.box(TROUSERS, x, 0, 10, 26, 5).box(SHOE, x, 22, 20, 8, 4)
x = part("arm", 8, 24)
sheet.box(SLEEVE, x, 0, 8, 24, 4)
x = part("forearm", 10, 24)
sheet.box(SLEEVE, x + 1, 0, 8, 18, 4).disc(SKIN, x + 5, 19, 5)
x = part("blades", 28, 4)
sheet.box(SHOE, x, 0, 14, 4, 2).box(TROUSERS, x + 14, 0, 14, 4, 2)
sheet.save("armatures/walker.png")


def entry(left, size):
    size = "{%d,%d}" % size
    return {"frame": f"{{{{{left},0}},{size}}}", "offset": "{0,0}", "rotated": False, "sourceSize": size}


listed = {f"walker/{name}": entry(*place) for name, place in frames.items()}
write("armatures/walker.plist", plistlib.dumps({"frames": listed, "metadata": {"format": 2}}))
