"""The ribbon of a streak, and a dial for the progress timers."""
import math

from canvas import Canvas

ribbon = Canvas(16, 4)
for half_width, alpha in ((7, 70), (5, 120), (3, 255)):
    ribbon.paint((255, 255, 255, alpha), lambda x, y: abs(x - 8) - half_width)
ribbon.save("drawing/ribbon.png")

dial = Canvas(64, 64)
dial.paint((255, 255, 255), lambda x, y: abs(math.hypot(x - 32, y - 32) - 24) - 7)
dial.save("drawing/dial.png")
