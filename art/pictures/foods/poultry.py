"""Chicken: drumstick, breast and wings."""

from kit import darker, group, lighter, line, solid

from .butchery import bone, goose_bumps, grain, grill_marks, knuckle, plump, shadow, shine
from .food import Bed, Food
from .geometry import moved
from .stages import POULTRY, Tone

BREAST_MEAT = Tone("#fbb4ac", "#f7dcb0", "#eaa544")
WING_SKIN = Tone("#fbc2b0", "#f3c486", "#dd7a26")

_LEG_PLACE = (-1, -1, 1, -11)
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
    "M-136 -6C-138 -50 -96 -76 -44 -72C24 -67 70 -30 128 -14C142 -10 142 2 130 10"
    "C84 40 30 62 -40 62C-98 62 -134 36 -136 -6z"
)
_TENDERLOIN = "M-104 40C-60 10 50 10 104 30C114 36 108 44 98 48C40 76 -70 98 -104 40z"


def _breast(stage):
    meat = stage.colour(BREAST_MEAT)
    fibres = grain(_BREAST, "M-14 -3Q0 -4 14 4", lighter(meat, 0.7), 27, opacity=0.6 - stage.heat / 7)
    return group(
        plump(_TENDERLOIN, darker(meat, 0.07), line("M-50 70Q20 72 70 50", lighter(meat), 3, 0.6)),
        shadow(_BREAST, 4),
        solid(
            _BREAST,
            meat,
            fibres,
            line("M-118 18C-70 44 30 34 112 2", darker(meat, 0.3), 3, 0.35),
            grill_marks(_BREAST, stage, angle=24, gap=36, bow=12),
            shine("M-118 -14C-114 -38 -94 -54 -66 -58M-51 -59L-43 -59", stage, 7),
            shade=13,
        ),
    )


_WING = (
    "M-68 38C-80 14 -62 -14 -48 -40C-42 -60 -24 -68 -6 -63C24 -64 52 -50 62 -26"
    "C76 -6 70 32 44 58C37 64 30 60 33 51C38 36 38 20 32 6C16 6 0 0 -10 -12"
    "C-4 10 -8 38 -26 50C-40 59 -60 54 -68 38z"
)
_WING_PLACES = ((-68, -8, 0.98, -6), (73, 2, 0.98, 3))


def _wing(stage, place):
    skin = stage.colour(WING_SKIN)
    wing = moved(_WING, *place)
    stub = moved(moved(knuckle(46), -44, 38, 0.78, 106), *place)
    creases = moved("M-10 -12Q-18 -22 -20 -36M32 6Q38 -6 52 -8", *place)
    return group(
        shadow(stub),
        bone(stub, stage),
        plump(
            wing,
            skin,
            goose_bumps(wing, skin),
            grill_marks(wing, stage, angle=48, gap=25, width=7, bow=6),
            line(creases, darker(skin, 0.45), 3.5),
            shine(moved("M-62 14Q-58 -4 -48 -20M-32 -48Q-22 -56 -10 -53L2 -53", *place), stage, 5),
        ),
    )


def _wings(stage):
    return group([_wing(stage, place) for place in _WING_PLACES])


DRUMSTICK = Food(_drumstick, (_LEG,), size=(200, 110))
BREAST = Food(_breast, (_BREAST,), (Bed(-24, -8, 72, 36, 4),))
WINGS = Food(
    _wings,
    tuple(moved(_WING, *place) for place in _WING_PLACES),
    (Bed(-62, -42, 36, 18, 10), Bed(-104, 6, 21, 21), Bed(85, -31, 36, 18, 18), Bed(35, 12, 21, 21)),
)
