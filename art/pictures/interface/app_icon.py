"""The game's icon among the desktop's applications: a steak on the red grill, on a sunny tile."""

from kit import Picture, clipped, ellipse, fill, gradient, group, line, placed, rounded_rect
from kit.assets import PIXELS_PER_UNIT
from pictures.foods.cuts import STEAK
from pictures.foods.stages import GRILLED
from pictures.kitchen.grill import bars, kettle
from pictures.palette import HAZE, LAWN, SKY

# The icon is drawn on a tile of this many units a side, and rendered at each size in pixels.
SIDE = 200
PIXELS = (48, 64, 128, 256)
TILE = rounded_rect(0, 0, 188, 188, 42)


def icon():
    return clipped(
        TILE,
        fill(TILE, gradient(SKY, HAZE)),
        fill(ellipse(0, 120, 170, 60), LAWN),
        placed([kettle(), bars()], 0, 14, 0.27),
        placed(STEAK.at(GRILLED), 0, 2, 0.44),
    ) + line(TILE, "#3d8fc4", 4)


def assets():
    for pixels in PIXELS:
        units = pixels / PIXELS_PER_UNIT
        yield Picture(f"app_icon{pixels}.png", (units, units), placed(icon(), scale=units / SIDE))
