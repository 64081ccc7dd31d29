"""Chicken: drumstick, breast and wings."""

from kit import CREAM, darker, ellipse, fill, group, line, mix, radial

from .butchery import (
    CARAMEL, bone, goose_bumps, grill_marks, knuckle, lean, plump, shadow, shine, slab,
)
from .food import Bed, Food
from .geometry import moved
from .stages import FAT, POULTRY, Tone

BREAST_MEAT = Tone("#fbb4ac", "#f8d59e", "#eda43c")
WING_SKIN = Tone("#fbc2b0", "#f3c486", "#dd7a26")

_LEG_PLACE = (-1, -3, 1, -10)
_LEG = moved(
    "M-92 0C-92 -28 -68 -42 -42 -40C-12 -38 6 -19 34 -16C44 -15 44 -7 38 -5C47 -2 47 5 38 7"
    "C44 11 41 17 32 17C6 19 -12 36 -42 37C-70 38 -92 26 -92 0z",
    *_LEG_PLACE,
)


def _drumstick(stage):
    skin = stage.colour(POULTRY)
    shank = moved(moved(knuckle(72), 22, 0), *_LEG_PLACE)
    return group(
        shadow(shank),
        bone(shank, stage),
        plump(
            _LEG,
            skin,
            goose_bumps(_LEG, skin),
            grill_marks(_LEG, stage, angle=8, gap=26, width=8, bow=9),
            shine("M-80 4C-78 -10 -68 -20 -54 -23M-42 -25L-38 -25", stage),
        ),
    )


_BREAST = (
    "M-134 -12C-134 -52 -98 -76 -52 -74C-10 -73 14 -58 48 -46C76 -36 104 -36 126 -32"
    "C142 -28 140 -14 130 -2C100 34 40 56 -30 56C-92 56 -134 30 -134 -12z"
)
_TENDERLOIN = "M-120 22C-80 42 -30 26 14 16C50 8 90 4 150 -30L150 70L-150 70L-150 0z"


def _breast(stage):
    meat = stage.colour(BREAST_MEAT)
    fan = range(-84, 90, 24)
    fibres = "".join(moved("M0 -22Q16 -6 14 16", x, -12, (1, 1 - abs(x + 30) / 210)) for x in fan)
    return slab(
        _BREAST,
        21,
        darker(mix(meat, CARAMEL, 0.14), 0.08),
        meat,
        fill(ellipse(-50, -30, 84, 40), radial((CREAM, 0.4 - stage.heat / 8), (CREAM, 0))),
        line(fibres, mix(meat, CARAMEL, 0.3), 2.5, 0.55 - stage.heat / 6),
        lean(_TENDERLOIN, mix(meat, CARAMEL, 0.07)),
        line("M-92 37C-50 46 10 26 70 18", stage.colour(FAT), 3.5, 0.7),
        grill_marks(_BREAST, stage, angle=24, gap=37, bow=12),
        shine("M-117 -16C-114 -38 -96 -54 -70 -59M-55 -60L-47 -60", stage, 7),
    )


_WING = (
    "M-68 34C-80 8 -62 -18 -50 -42C-46 -64 -26 -72 -8 -66C24 -72 54 -56 62 -30"
    "C78 -10 72 32 42 60C35 66 27 61 30 52C35 38 34 24 28 12C16 12 4 6 -4 -4"
    "C-2 16 -8 40 -26 50C-42 58 -60 52 -68 34z"
)
_WING_PLACES = ((-69, -8, 1, -4), (73, 5, 1, 3))


def _wing(stage, place):
    skin = stage.colour(WING_SKIN)
    wing = moved(_WING, *place)
    stub = moved(moved(knuckle(52), -42, 38, 0.78, 102), *place)
    creases = moved("M-4 -4Q-16 -18 -18 -38M28 12Q36 -4 54 -8", *place)
    return group(
        shadow(stub),
        bone(stub, stage),
        plump(
            wing,
            skin,
            goose_bumps(wing, skin),
            grill_marks(wing, stage, angle=52, gap=27, width=8, bow=6),
            line(creases, darker(skin, 0.45), 3.5),
            shine(moved("M-62 14Q-58 -4 -48 -20M-32 -48Q-22 -56 -10 -53L2 -53", *place), stage, 5),
        ),
    )


def _wings(stage):
    return group([_wing(stage, place) for place in _WING_PLACES])


DRUMSTICK = Food(_drumstick, (_LEG,), size=(200, 110))
BREAST = Food(_breast, (_BREAST,), (Bed(-26, -14, 70, 34),))
WINGS = Food(
    _wings,
    tuple(moved(_WING, *place) for place in _WING_PLACES),
    (
        Bed(-55, -44, 33, 20, 16),
        Bed(-106, 8, 22, 22),
        Bed(91, -30, 33, 20, 22),
        Bed(35, 17, 22, 22),
    ),
)
