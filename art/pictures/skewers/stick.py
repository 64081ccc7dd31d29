"""The bare stick, and the finished skewers that the menus show."""

from kit import (
    CREAM, Picture, circle, darker, fill, glint, ground_shadow, group, line, placed, rounded_rect,
    solid, star,
)

from .fruit_pieces import FRUITS
from .meats import MEATS
from .piece import Stage
from .vegetables import VEGETABLES

BAMBOO, HANDLE, COLLAR = "#f2c884", "#f4574a", "#ffd23f"

MIXED_GRILL = (MEATS[0], VEGETABLES[3], MEATS[2], VEGETABLES[0])
MENU_SKEWERS = {
    "BT_Level_1_3.png": (MEATS[3], VEGETABLES[3], MEATS[0], VEGETABLES[0]),
    "BT_Level_1_4.png": (VEGETABLES[5], MEATS[2], VEGETABLES[2], VEGETABLES[4]),
    "BT_Level_1_5.png": (FRUITS[1], FRUITS[6], FRUITS[7], FRUITS[8]),
}


def shaft(left, right, r):
    """Bamboo, `r` thick either side of the axis and pointed at the right."""
    taper = right - 7 * r
    path = f"M{left} {-r}H{taper}Q{right - 3 * r} {-r} {right} 0Q{right - 3 * r} {r} {taper} {r}"
    gleam = glint(f"M{left} {-r / 3}H{taper}", r / 3)
    return solid(f"{path}H{left}z", BAMBOO, gleam, shade=r / 2, outline=min(4, r * 0.6))


def handle():
    """A chunky grip 146 long, ending at the origin."""
    grip = "M-18-17C-50-17-74-28-114-28C-154-28-154 28-114 28C-74 28-50 17-18 17z"
    badge = [fill(circle(-113, 0, 17), CREAM), fill(star(-113, 1, 13, rounding=2), HANDLE)]
    ridges = line("M-72-24q5 24 0 48M-56-22q5 22 0 44M-40-20q5 20 0 40", darker(HANDLE, 0.25), 3)
    return group(
        solid(grip, HANDLE, ridges, badge, glint("M-92-18q10 1 14 3", 4)),
        solid(rounded_rect(-12, 0, 20, 42, 8), COLLAR, glint("M-15-13v10", 4), shade=4),
    )


def stick():
    grain = line("M-250 3h60M-90 2h90M110 3h50M270 2h70", darker(BAMBOO, 0.25), 1.5)
    return group(shaft(-330, 468, 9), grain, placed(handle(), -321))


def skewer(ingredients):
    """Four pieces on a short stick, 240 long."""
    grilled = (ingredient.at(Stage.GRILLED) for ingredient in ingredients)
    pieces = [placed(piece, 45 * i - 54, 0, 0.45) for i, piece in enumerate(grilled)]
    grip = placed(handle(), -82, 0, (0.3, 0.38))
    shadow = ground_shadow(rounded_rect(12, 15, 176, 26, 13), 0.16)
    return group(shadow, shaft(-90, 124, 4.5), grip, pieces)


def assets():
    yield Picture("stick.png", (942, 144), stick())
    yield Picture("splash_skewer.png", (220, 120), placed(skewer(MIXED_GRILL), 0, 0, 0.9, -20))
    for name, ingredients in MENU_SKEWERS.items():
        yield Picture(name, (240, 120), placed(skewer(ingredients), scale=0.98, rotate=-20))
