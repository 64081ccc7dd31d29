"""The roast and the big sausage: whole, cut on the board, and as the pieces that are grilled."""

import math

from kit import (
    Picture, blob, copies, darker, ellipse, fill, group, lighter, line, outline_of, placed, solid,
)

from .butchery import grain, grill_marks, marbling, plump, shadow, shine, slab
from .food import Bed, Food
from .geometry import moved, ruffled
from .stages import FAT, RAW, Tone

ROAST_MEAT = Tone("#e25868", "#d8906c", "#d47e44")
ROAST_CRUST = Tone("#c9485a", "#b56c48", "#a85020", "#463634")
CASING = Tone("#dc5a54", "#dc8a54", "#d66026")
FILLING = Tone("#f79c9c", "#f0b896", "#efb083", "#6a5654")
TWINE = Tone("#fff3d0", "#f6e2b4", "#eed29a", "#7d6c66")
BOARD_PICTURE = (340, 200)


def _twine(path, stage):
    colour = stage.colour(TWINE)
    return line(path, outline_of(colour), 7, 0.7) + line(path, colour, 4)


def _swirl(x, y, rx, ry, stage):
    """The seam of fat, thinning towards the middle, that a cut through the rolled roast shows."""

    def spiral(swell):
        for step in range(3, 25):
            angle, share = 0.42 * step + 1, step / 24
            reach = share * (1 + swell * (1.4 + math.sin(2.3 * angle) / 2))
            yield x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)

    seam = blob([*spiral(0.05), *reversed(list(spiral(-0.05)))])
    return line(seam, darker(stage.colour(ROAST_MEAT), 0.3), 4, 0.5) + fill(seam, stage.colour(FAT))


def _bow(x, y, stage):
    return _twine(moved("M0 0C-18 -16 -20 6 0 0C18 -16 20 6 0 0L-7 11M0 0L8 10", x, y), stage)


_SLICE_PLACES = ((-65, -29), (63, 9))
_SLICE = blob(
    [(-76, 2), (-62, -30), (-22, -48), (28, -47), (64, -28), (76, 4), (56, 35), (6, 47), (-48, 38)]
)


def _slice(stage, x, y):
    face, crust = moved(_SLICE, x, y), stage.colour(ROAST_CRUST)
    return slab(
        face,
        27,
        crust,
        stage.colour(ROAST_MEAT),
        marbling(face, stage, 40),
        line(face, crust, 13),
        line(moved("M-72 4C-66 -34 -24 -46 4 -45C40 -44 66 -28 72 0", x, y), stage.colour(FAT), 11),
        _swirl(x, y + 1, 64, 39, stage),
        grill_marks(face, stage, gap=36, width=8),
        shine(moved("M-56 -4Q-50 -22 -30 -29", x, y), stage, 5),
        flank=_twine(moved(_SLICE, x, y + 13, (1.04, 1)), stage),
    ) + _bow(x - 20, y + 58, stage)


def _roast_slices(stage):
    return group([_slice(stage, *place) for place in _SLICE_PLACES])


def _roast_joint(left, right, ties):
    """A length of the tied roast, with its rolled end showing on the right."""
    stops = [left, *ties, right]
    pairs = list(zip(stops, stops[1:]))
    top = "".join(f"Q{(a + b) / 2} -76 {b} -62" for a, b in pairs)
    bottom = "".join(f"Q{(a + b) / 2} 76 {a} 62" for a, b in reversed(pairs))
    body = f"M{left} -62{top}L{right} 62{bottom}C{left - 44} 54 {left - 44} -54 {left} -62z"
    fat_cap = line(f"M{left - 30} -58{top}", FAT.raw, 40, 0.9)
    gloss = shine(f"M{left - 16} 4Q{left - 17} -12 {left - 11} -26", RAW)
    end = ellipse(right, 0, 31, 63)
    layers = [line(end, FAT.raw, 14), _swirl(right, 0, 26, 56, RAW)]
    return group(
        shadow(end),
        plump(body, ROAST_CRUST.raw, marbling(body, RAW, 27), fat_cap, gloss),
        [_twine(f"M{x} -63C{x - 30} -50 {x - 30} 50 {x} 63", RAW) for x in ties],
        [_bow(x - 21, -16, RAW) for x in ties],
        solid(end, ROAST_MEAT.raw, layers, shade=4, edge=outline_of(ROAST_CRUST.raw)),
    )


def _knot(x, y, rotate, stage):
    """The twisted end of the casing, pointing left from (x, y)."""
    tuft = blob([(4, -5), (-8, -7), (-19, -17), (-23, -7), (-24, 6), (-19, 17), (-8, 7), (4, 5)])
    twist = [solid(tuft, stage.colour(CASING), shade=3), _twine("M-6 -8L-6 8", stage)]
    return placed(twist, x, y, rotate=rotate)


def _cut_end(x, y, rx, ry, stage):
    filling, casing = stage.colour(FILLING), stage.colour(CASING)
    end = moved(ruffled(rx, ry, 6, 0), x, y)
    flecks = [
        grain(end, "M0 0L1 0", lighter(filling, 0.8), 11, 5, 0.9 - stage.heat / 5),
        grain(end, "M0 0L1 0", darker(casing), 12, 3, 0.7, seed=4),
    ]
    return solid(end, filling, flecks, line(end, casing, 9), shade=3, edge=outline_of(casing))


def _casing(body, gloss, stage):
    colour = stage.colour(CASING)
    specks = grain(body, "M0 0L2 0", lighter(colour, 0.75), 15, 4, 0.65 - stage.heat / 5)
    marks = grill_marks(body, stage, angle=26, gap=33, width=9, bow=8)
    return plump(body, colour, specks, marks, shine(gloss, stage))


_HALF = (
    "M-108 12C-110 -14 -88 -26 -62 -31C-10 -41 50 -39 98 -31L98 37C50 29 -4 29 -56 39"
    "C-84 44 -106 36 -108 12z"
)
_HALF_PLACES = ((-9, -42, 1, -3), (19, 35, 1, -3))


def _sausage_halves(stage):
    half = [
        _knot(-107, 14, -14, stage),
        shadow(ellipse(98, 3, 20, 34)),
        _casing(_HALF, "M-92 0Q-84 -14 -60 -19Q-36 -24 -10 -25M6 -26L14 -26", stage),
        _cut_end(98, 3, 20, 34, stage),
    ]
    return group(copies(half, *_HALF_PLACES))


_SAUSAGE_LEFT = "M0 -52C-44 -52 -88 -42 -118 -22C-158 6 -134 62 -88 46C-58 35 -30 30 0 30"
_SAUSAGE_RIGHT = "C30 30 58 35 88 46C134 62 158 6 118 -22C88 -42 44 -52 0 -52z"
_SAUSAGE_GLOSS = "M-120 0Q-104 -22 -62 -32M-46 -35L-38 -36"


def _whole_sausage():
    knots = [_knot(-134, 28, -26, RAW), _knot(134, 28, 206, RAW)]
    return group(knots, _casing(_SAUSAGE_LEFT + _SAUSAGE_RIGHT, _SAUSAGE_GLOSS, RAW))


def _cut_sausage():
    half = [
        _knot(-134, 28, -26, RAW),
        _casing(_SAUSAGE_LEFT + "z", _SAUSAGE_GLOSS, RAW),
        _cut_end(0, -11, 17, 41, RAW),
    ]
    return group([placed(half, 23 * side, 0, (-0.88 * side, 1)) for side in (-1, 1)])


ROAST = Food(
    _roast_slices,
    tuple(moved(_SLICE, *place) for place in _SLICE_PLACES),
    tuple(Bed(x, y - 2, 43, 25) for x, y in _SLICE_PLACES),
)
SAUSAGE = Food(
    _sausage_halves,
    tuple(moved(_HALF, *place) for place in _HALF_PLACES),
    tuple(Bed(x - 8, y - 7, 64, 19, -5) for x, y, *_ in _HALF_PLACES),
)


def assets():
    cut_roast = [_roast_joint(-128, -38, [-80]), _roast_joint(42, 132, [90])]
    yield Picture("meat10_cutting1.png", BOARD_PICTURE, _roast_joint(-116, 118, [-62, -10, 58]))
    yield Picture("meat10_cutting2.png", BOARD_PICTURE, cut_roast)
    yield Picture("meat11_cutting1.png", BOARD_PICTURE, _whole_sausage())
    yield Picture("meat11_cutting2.png", BOARD_PICTURE, _cut_sausage())
