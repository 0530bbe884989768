"""The colour picker's built-in sprite sheet, in resources/. src/ui/controls/colour_picker_sheet.cpp lists its frames.

The picker puts the ring 8 and the field 28 pixels from the panel's corner, takes touches 59 to 80 pixels from their
common centre as hues, and reads the field's colours off a box that starts at 35 and is half as wide as the field.
"""
import colorsys
import math

from canvas import SHOWCASE, Canvas

RING, FIELD, BOX_START = 170, 130, 35


def shade(left, top, side, inner, outer, color_at):
    """Fills a ring in a square. color_at takes a point from the square's lower left corner, and answers fractions."""
    for row in range(side):
        for column in range(side):
            x, y = column + 0.5, side - row - 0.5
            distance = math.hypot(x - side / 2, y - side / 2)
            cover = min(1, distance - inner + 0.5, outer - distance + 0.5)
            if cover > 0:
                *rgb, alpha = color_at(x, y)
                sheet.pixels[top + row][left + column] = tuple(round(255 * part) for part in (*rgb, alpha * cover))


def hue(x, y):
    return (*colorsys.hsv_to_rgb(math.atan2(y - RING / 2, x - RING / 2) / math.tau + 0.5, 1, 1), 1)


def overlay(x, y):
    """The grey that turns a pure hue under it into the colour that is picked there."""
    whiteness, brightness = (min(1, max(0, (along - BOX_START) / (FIELD // 2))) for along in (x, y))
    alpha = 1 - (1 - whiteness) * brightness
    grey = whiteness * brightness / alpha if alpha else 0
    return grey, grey, grey, alpha


sheet = Canvas(396, 318)
sheet.box((104, 98, 120), 0, 0, 206, 186, 12).box((44, 40, 56), 1, 1, 204, 184, 11)
shade(208, 0, RING, 65, 78, hue)
shade(380, 0, 16, 3, 7.5, lambda x, y: (1, 1, 1, 1) if 4.2 < math.hypot(x - 8, y - 8) < 6.5 else (0, 0, 0, 0.7))
shade(0, 188, FIELD, -1, 61, lambda x, y: (1, 1, 1, 1))
shade(132, 188, FIELD, -1, 61, overlay)
shade(264, 188, FIELD, 59.5, 63, lambda x, y: (0.1, 0.09, 0.13, 1))
(SHOWCASE.parents[1] / "resources" / "colour_picker.png").write_bytes(sheet.png())
