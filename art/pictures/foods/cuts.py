"""The flat cuts of meat: steak, burger patty, ribs, pork chop and lamb cutlets."""

from kit import darker, ellipse, fill, group, lighter, line, placed

from .butchery import bone, grain, grill_marks, lean, marbling, shadow, shine, slab
from .food import Bed, Food
from .geometry import extruded, moved, ruffled
from .stages import FAT, RED_MEAT, Tone

MARROW = Tone("#e9b9a0", "#d9b184", "#c48d52", "#4d3e3e")
MINCE = Tone("#ee7480", "#c98862", "#b8642f")
RIB_MEAT = Tone("#ee7c84", "#d98d64", "#d05826")
PORK = Tone("#f8a5a8", "#ecc097", "#d98a3c")
LAMB = Tone("#d8455f", "#c47c60", "#c26234")


def _marbled(path, colour, stage):
    return lean(path, colour, marbling(path, stage))


_STEAK = (
    "M-137 -8C-138 -50 -94 -75 -38 -73C2 -72 26 -60 62 -61C108 -62 137 -44 136 -14"
    "C135 18 106 30 68 32C30 34 14 56 -42 56C-98 56 -136 30 -137 -8z"
)
_STEAK_MUSCLES = (
    "M-125 -8C-126 -43 -88 -64 -38 -62C-4 -61 18 -53 44 -51C58 -49 54 -34 54 -16"
    "C54 2 62 20 46 24C22 31 4 46 -42 46C-92 46 -124 24 -125 -8z",
    "M76 -51C106 -50 125 -36 124 -14C123 8 102 19 76 21C62 22 62 4 62 -16C62 -34 60 -51 76 -51z",
)


def _steak(stage):
    meat = stage.colour(RED_MEAT)
    return slab(
        _STEAK,
        22,
        darker(meat, 0.14),
        stage.colour(FAT),
        [_marbled(muscle, meat, stage) for muscle in _STEAK_MUSCLES],
        grill_marks(_STEAK, stage),
        bone(ellipse(62, -15, 23, 17), stage, fill(ellipse(62, -15, 11, 7), stage.colour(MARROW))),
        shine("M-114 -20C-108 -38 -88 -50 -62 -53M-47 -54L-39 -54", stage),
        flank=line("M-122 41Q-100 60 -66 65M-50 66L-40 66", lighter(meat), 3.5, 0.5),
    )


_PATTY = moved(ruffled(124, 63, 17, 3.2, seed=4), 0, -14)


def _patty(stage):
    meat = stage.colour(MINCE)
    curl = "M-6 1Q-3 -4 0 0Q3 4 6 -1"

    def mince(face):
        pale = grain(face, curl, lighter(meat, 0.55), 17, 3, 0.75 - 0.18 * stage.heat)
        return grain(face, curl, darker(meat, 0.4), 15, 3, 0.45, seed=2) + pale

    return slab(
        _PATTY,
        29,
        darker(meat, 0.17),
        meat,
        mince(_PATTY),
        grill_marks(_PATTY, stage, gap=40, width=11),
        shine("M-102 -26C-94 -46 -70 -58 -44 -62M-29 -64L-22 -65", stage),
        flank=group(mince(extruded(_PATTY, 31)), opacity=0.7),
    )


_RIB_COLUMNS = range(-105, 106, 42)
_RIB_TILT = -5


def _arch(x):
    return x * x / 1100 - 8


def _rack_outline():
    back = [f"Q{x} {_arch(x) - 56:.1f} {x + 21} {_arch(x + 21) - 45:.1f}" for x in _RIB_COLUMNS]
    front = [f"Q{x} {_arch(x) + 41:.1f} {x - 21} {_arch(x - 21) + 28:.1f}" for x in _RIB_COLUMNS]
    left, right = "Q-138 -4 -126 -38.6", "Q138 -4 126 34.4"
    return f"M-126 -38.6{''.join(back)}{right}{''.join(reversed(front))}{left}z"


_RACK = moved(_rack_outline(), 0, -4, rotate=_RIB_TILT)


def _ribs(stage):
    meat = stage.colour(RIB_MEAT)

    def each_rib(drawing, columns=_RIB_COLUMNS):
        return placed([placed(drawing, x, _arch(x)) for x in columns], 0, -4, rotate=_RIB_TILT)

    stub = "M-9 0Q0 -8 9 0L8 15C18 22 11 32 0 29C-11 32 -18 22 -8 15z"
    socket = fill(ellipse(0, 44, 14, 9), darker(meat, 0.42))
    groove = [line("M0 -44Q-6 -8 0 28", darker(meat, 0.45), 4), line("M0 28L0 50", darker(meat), 3)]
    streaks = grain(_RACK, "M0 -7Q-3 0 0 7", stage.colour(FAT), 21, 3, 0.7 - 0.22 * stage.heat)
    return group(
        each_rib(placed(bone(stub, stage), 0, -42, (0.9, -0.9))),
        each_rib(placed(shadow(stub), 0, 44)),
        slab(
            _RACK,
            22,
            darker(meat, 0.16),
            meat,
            streaks,
            grill_marks(_RACK, stage, angle=62, gap=36, width=9, bow=-5),
            each_rib(groove, range(-84, 85, 42)),
            each_rib(shine("M-7 -36Q-11 -26 -11 -14M-11 -3L-11 -1", stage, 5)),
        ),
        each_rib(socket + placed(bone(stub, stage), 0, 44)),
    )


_CHOP = (
    "M-136 -10C-136 -52 -94 -76 -44 -74C12 -72 44 -46 66 -20C76 -8 88 -4 96 2C104 12 98 28 84 32"
    "C46 42 6 56 -50 56C-102 56 -136 30 -136 -10z"
)
_CHOP_LOIN = (
    "M-119 -8C-119 -42 -86 -59 -44 -58C2 -56 30 -36 50 -12C58 -2 70 2 74 9C76 16 66 19 56 21"
    "C24 29 -6 39 -50 39C-92 39 -119 22 -119 -8z"
)
_CHOP_BONE = (
    "M-78 44C-24 46 44 28 108 -2C106 -20 128 -26 133 -12C135 -7 133 -3 131 0C144 2 145 22 130 23"
    "C124 24 119 21 116 17C60 44 -20 66 -78 53C-104 46 -122 32 -131 12C-133 4 -124 2 -120 8"
    "C-110 28 -96 42 -78 44z"
)


def _pork_chop(stage):
    meat, fat = stage.colour(PORK), stage.colour(FAT)
    seam = line("M8 -50C26 -26 26 6 4 32", fat, 5, 0.8)
    return group(
        shadow(_CHOP_BONE, 14),
        slab(
            _CHOP,
            21,
            darker(meat, 0.12),
            fat,
            _marbled(_CHOP_LOIN, meat, stage),
            seam,
            grill_marks(_CHOP_LOIN, stage, angle=-38, gap=33, width=8),
            grill_marks(_CHOP_LOIN, stage, angle=42, gap=33, width=8),
            shine("M-108 -18C-102 -34 -86 -45 -64 -48M-50 -49L-44 -49", stage),
        ),
        bone(_CHOP_BONE, stage, shine("M-20 47Q40 36 92 13", stage, 3)),
    )


_CUTLET = (
    "M-44 10C-46 -14 -28 -28 -6 -35C4 -38 10 -44 13 -51C18 -58 35 -53 34 -43C33 -28 44 -12 44 8"
    "C44 32 24 44 0 44C-24 44 -43 32 -44 10z"
)
_CUTLET_EYE = (
    "M-36 10C-37 -10 -22 -21 -2 -27C8 -30 14 -38 20 -38C27 -37 26 -28 30 -18C33 -10 37 -2 37 8"
    "C37 27 20 37 0 37C-20 37 -35 27 -36 10z"
)
_CUTLET_BONE = "M15 -40Q22 -66 27 -90C22 -106 52 -106 43 -88Q37 -62 33 -36z"
_CUTLET_PLACES = ((-98, 13, 1, 2), (-5, 23, 1, 3), (88, 13, 1, 2))


def _cutlet(stage, place):
    meat = stage.colour(LAMB)
    eye = moved(_CUTLET_EYE, *place)
    rib = moved(_CUTLET_BONE, *place)
    return group(
        shadow(rib),
        bone(rib, stage),
        slab(
            moved(_CUTLET, *place),
            16,
            darker(meat, 0.14),
            stage.colour(FAT),
            _marbled(eye, meat, stage),
            grill_marks(moved(_CUTLET, *place), stage, angle=-55, gap=24, width=8),
            shine(moved("M-27 6Q-25 -8 -12 -18", *place), stage, 5),
        ),
    )


def _lamb_cutlets(stage):
    return group([_cutlet(stage, place) for place in _CUTLET_PLACES])


STEAK = Food(_steak, (_STEAK,), (Bed(-36, -6, 66, 35),))
PATTY = Food(_patty, (_PATTY,), (Bed(0, -12, 78, 37),))
RIBS = Food(_ribs, (_RACK,))
PORK_CHOP = Food(_pork_chop, (_CHOP_LOIN,), (Bed(-38, -16, 60, 29),))
LAMB_CUTLETS = Food(
    _lamb_cutlets,
    tuple(moved(_CUTLET, *place) for place in _CUTLET_PLACES),
    tuple(Bed(x + 1, y + 6, 28, 22) for x, y, *_ in _CUTLET_PLACES),
)
