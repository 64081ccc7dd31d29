"""Chicken: drumstick, breast and wings."""

from kit import darker, group, lighter, line

from .butchery import bone, goose_bumps, grill_marks, knuckle, lean, plump, shadow, shine
from .food import Bed, Food
from .geometry import moved
from .stages import POULTRY, Tone

BREAST_MEAT = Tone("#f9a5a2", "#f8dcb0", "#f0b65c")
BREAST_SKIN = Tone("#fdd3b8", "#f6cb8a", "#e6962f")
WING_SKIN = Tone("#fbc2b0", "#f3c486", "#dd7a26")

_LEG_PLACE = (-1, -3, 1.25, -10)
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
            grill_marks(_LEG, stage, angle=8, gap=31, width=9, bow=11),
            shine("M-100 6C-97 -12 -85 -24 -67 -28M-52 -30L-47 -30", stage),
        ),
    )


_BREAST = (
    "M-104 -30C-96 -62 -62 -76 -26 -72C16 -68 40 -44 74 -26C98 -14 118 -8 134 0"
    "C144 8 138 20 124 28C90 52 34 70 -24 66C-84 62 -118 22 -104 -30z"
)
_BREAST_SKIN = (
    "M-130 10C-100 30 -84 18 -64 30C-44 42 -26 28 -4 33C18 38 30 20 52 20"
    "C74 20 76 2 100 -30L60 -100L-130 -100z"
)


def _breast(stage):
    """Cut with its wing bone and pimpled skin left on, which are what say chicken."""
    meat, skin = stage.colour(BREAST_MEAT), stage.colour(BREAST_SKIN)
    wing_bone = moved(knuckle(60), -82, -38, 1.05, 222)
    fibres = "".join(moved("M0 -14Q12 -2 10 14", x, 44 - x * x / 370) for x in range(-70, 120, 20))
    return group(
        shadow(wing_bone),
        bone(wing_bone, stage),
        plump(
            _BREAST,
            meat,
            line(fibres, lighter(meat, 0.5), 2.5, 0.8 - stage.heat / 5),
            lean(_BREAST_SKIN, skin, goose_bumps(_BREAST, skin)),
            grill_marks(_BREAST, stage, angle=24, gap=37, bow=12),
            shine("M-89 -20C-85 -40 -70 -53 -50 -57M-36 -58L-28 -58", stage, 7),
        ),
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


DRUMSTICK = Food(_drumstick, (_LEG,), size=(250, 128))
BREAST = Food(_breast, (_BREAST,), (Bed(-10, -10, 68, 34, 8),))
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
