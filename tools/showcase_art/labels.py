"""A bitmap font of dotted capitals, and a character map of digits."""
from canvas import Canvas, write

CAPITALS = """
 #  ##   ## ##  ### ###  ## # # ###   # # # #   # # ##   #  ##   #  ##   ## ### # # # # # # # # # # ###
# # # # #   # # #   #   #   # #  #    # # # #   ### # # # # # # # # # # #    #  # # # # # # # # # #   #
### ##  #   # # ##  ##  # # ###  #    # ##  #   ### # # # # ##  # # ##   #   #  # # # # ###  #   #   #
# # # # #   # # #   #   # # # #  #  # # # # #   # # # # # # #   ##  # #   #  #  # # # # ### # #  #  #
# # ##   ## ##  ### #    ## # # ###  #  # # ### # # # #  #  #    ## # # ##   #  ###  #  # # # #  #  ###
"""

DIGITS = """
###  #  ### ### # # ### ### ### ### ###
# # ##    #   # # # #   #     # # # # #
# #  #  ###  ## ### ### ###   # ### ###
# #  #  #     #   #   # # #   # # #   #
### ### ### ###   # ### ###   # ### ###
"""


def draw(glyphs, count, dot, color):
    """Cells of 4 by 6 dots, with the glyph half a dot in from the corner."""
    canvas = Canvas(count * 4 * dot, 6 * dot)
    for row, line in enumerate(glyphs.strip("\n").split("\n")):
        for column, mark in enumerate(line):
            if mark == "#":
                canvas.box(color, (column + 0.5) * dot, (row + 0.5) * dot, dot, dot, dot / 4)
    return canvas


def letter(code, x, width):
    return f"char id={code} x={x} y=0 width={width} height=24 xoffset=0 yoffset=0 xadvance=16\n"


draw(DIGITS, 10, 6, (244, 196, 72)).save("labels/digits.png")
draw(CAPITALS, 26, 4, (255, 255, 255)).save("labels/capitals.png")
write(
    "labels/capitals.fnt",
    'common lineHeight=26\npage id=0 file="capitals.png"\n'
    + letter(ord(" "), 0, 0)
    + "".join(letter(ord("A") + index, 16 * index, 16) for index in range(26)),
)
