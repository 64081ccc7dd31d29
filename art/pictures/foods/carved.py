"""The roast and the big sausage: whole, cut on the board, and as the two pieces that are grilled."""

import math

from kit import Picture, blob, darker, ellipse, group, lighter, line, outline_of, placed, solid

from .butchery import grain, grill_marks, plump, shadow, shine, slab
from .food import Bed, Food
from .geometry import moved, ruffled
from .stages import FAT, RAW, Tone

ROAST_MEAT = Tone("#ee6f7e", "#d99a78", "#c0703e")
ROAST_CRUST = Tone("#d4505f", "#b56c48", "#8a3f1e", "#372a2e")
CASING = Tone("#f08f8a", "#e39a68", "#c4501f")
FILLING = Tone("#fbb9b4", "#f3c4a4", "#efb083", "#6a5654")
TWINE = Tone("#fff3d0", "#f6e2b4", "#eed29a", "#7d6c66")
BOARD_PICTURE = (340, 200)


def _twine(path, stage):
    colour = stage.colour(TWINE)
    return line(path, outline_of(colour), 7, 0.7) + line(path, colour, 4)


def _swirl(x, y, rx, ry, stage):
    """The rolled layers of fat that a cut through the roast shows."""
    points = [
        (x + rx * t * math.cos(14.5 * t), y + ry * t * math.sin(14.5 * t))
        for t in (step / 70 for step in range(4, 71))
    ]
    spiral = "M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in points)
    groove = line(spiral, darker(stage.colour(ROAST_MEAT)), 8.5, 0.5)
    return groove + line(spiral, stage.colour(FAT), 5)


_SLICE_PLACES = ((-63, -27), (61, 8))
_SLICE = ruffled(76, 49, 6, 1.6, seed=2)


def _slice(stage, x, y):
    face = moved(_SLICE, x, y)
    return slab(
        face,
        25,
        stage.colour(ROAST_CRUST),
        stage.colour(ROAST_MEAT),
        line(face, stage.colour(FAT), 15),
        _swirl(x, y, 60, 36, stage),
        grill_marks(face, stage, gap=34, width=7),
        shine(moved("M-58 -8Q-52 -26 -30 -33", x, y), stage, 5),
        flank=_twine(moved(_SLICE, x, y + 12, (1.04, 1)), stage),
    )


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
    marbling = grain(body, "M-11 2C-5 -5 2 5 11 -2", FAT.raw, 27)
    gloss = shine(f"M{left - 16} 4Q{left - 17} -12 {left - 11} -26", RAW)
    end = ellipse(right, 0, 31, 63)
    layers = [line(end, FAT.raw, 14), _swirl(right, 0, 23, 52, RAW)]
    return group(
        shadow(end),
        plump(body, ROAST_CRUST.raw, marbling, fat_cap, gloss),
        [_twine(f"M{x} -63C{x - 30} -50 {x - 30} 50 {x} 63", RAW) for x in ties],
        [_twine(f"M{x - 19} -24l-13 -8M{x - 19} -24l-14 7", RAW) for x in ties],
        solid(end, ROAST_MEAT.raw, layers, shade=4, edge=outline_of(ROAST_CRUST.raw)),
    )


def _knot(x, y, rotate, stage):
    """The twisted end of the casing, pointing left from (x, y)."""
    tuft = blob([(4, -5), (-8, -7), (-19, -15), (-21, -4), (-23, 5), (-18, 15), (-8, 7), (4, 5)])
    twist = [solid(tuft, stage.colour(CASING), shade=3), _twine("M-4 -8L-4 8", stage)]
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
    specks = grain(body, "M0 0L2 0", lighter(colour, 0.6), 19, 3.5, 0.55 - stage.heat / 7)
    marks = grill_marks(body, stage, angle=26, gap=33, width=9, bow=8)
    return plump(body, colour, specks, marks, shine(gloss, stage))


_HALF = (
    "M-108 12C-110 -14 -88 -26 -62 -31C-10 -41 50 -39 98 -31L98 37C50 29 -4 29 -56 39"
    "C-84 44 -106 36 -108 12z"
)
_HALF_PLACES = ((-12, -42, 1, -3), (16, 34, 1, -3))


def _sausage_halves(stage):
    half = [
        _knot(-107, 14, -14, stage),
        shadow(ellipse(98, 3, 20, 34)),
        _casing(_HALF, "M-92 0Q-84 -14 -60 -19Q-36 -24 -10 -25M6 -26L14 -26", stage),
        _cut_end(98, 3, 20, 34, stage),
    ]
    return group([placed(half, *place) for place in _HALF_PLACES])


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
    return group([placed(half, 23 * side, 0, (-0.9 * side, 1)) for side in (-1, 1)])


ROAST = Food(
    _roast_slices,
    tuple(moved(_SLICE, *place) for place in _SLICE_PLACES),
    tuple(Bed(x, y - 2, 43, 25) for x, y in _SLICE_PLACES),
)
SAUSAGE = Food(
    _sausage_halves,
    tuple(moved(_HALF, *place) for place in _HALF_PLACES),
    tuple(Bed(x - 8, y - 6, 64, 17, -5) for x, y, *_ in _HALF_PLACES),
)


def assets():
    cut_roast = [_roast_joint(-128, -38, [-80]), _roast_joint(42, 132, [90])]
    yield Picture("meat10_cutting1.png", BOARD_PICTURE, _roast_joint(-116, 118, [-62, -10, 58]))
    yield Picture("meat10_cutting2.png", BOARD_PICTURE, cut_roast)
    yield Picture("meat11_cutting1.png", BOARD_PICTURE, _whole_sausage())
    yield Picture("meat11_cutting2.png", BOARD_PICTURE, _cut_sausage())
