"""The parts of a button, a slider, a switch, a stepper and a dial."""
import math

from canvas import Canvas

GOLD, DARK, PALE, GREY = (232, 176, 64), (30, 22, 40), (240, 234, 224), (96, 88, 110)


def ring(color):
    return Canvas(80, 80).paint(color, lambda x, y: abs(math.hypot(x - 40, y - 40) - 35) - 4)


PICTURES = {
    "button": Canvas(30, 30).box(GOLD, 0, 0, 30, 30, 9).box((150, 44, 66), 2, 2, 26, 26, 7),
    "track": Canvas(180, 8).box(GREY, 0, 0, 180, 8, 4),
    "fill": Canvas(180, 8).box(GOLD, 0, 0, 180, 8, 4),
    "thumb": Canvas(28, 28).disc(DARK, 14, 14, 14).disc(PALE, 14, 14, 12.5),
    "switch_mask": Canvas(70, 28).box(PALE, 0, 0, 70, 28, 14),
    "switch_on": Canvas(56, 28).box((64, 156, 104), 0, 0, 56, 28),
    "switch_off": Canvas(56, 28).box(GREY, 0, 0, 56, 28),
    "step": Canvas(44, 32).box(PALE, 1, 0, 42, 32, 6),
    "dial_track": ring(GREY),
    "dial_fill": ring(GOLD),
    "dial_knob": Canvas(54, 54).disc(PALE, 27, 27, 26).disc(DARK, 27, 9, 3.5),
}
for name, picture in PICTURES.items():
    picture.save(f"controls/{name}.png")
