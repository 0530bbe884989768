"""A plain plate for the widgets to tint and stretch, and a check box."""
from canvas import Canvas

Canvas(18, 18).box((255, 255, 255), 0, 0, 18, 18, 6).save("widgets/plate.png")
Canvas(22, 22).box((240, 234, 224), 0, 0, 22, 22, 6).box((30, 22, 40), 2, 2, 18, 18, 4).save("widgets/box.png")
Canvas(12, 12).box((232, 176, 64), 0, 0, 12, 12, 3).save("widgets/mark.png")
