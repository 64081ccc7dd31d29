"""The grater with its cheese, the lemon, and the heaps that fill the small bowl."""

from kit import (
    CREAM, WHITE, Picture, darker, ellipse, fill, glint, group, line, placed, polygon, ring_of, rod,
    rounded_rect, solid, specks,
)
from pictures.palette import LEAF, LEMON, STEEL

from .materials import TEAL
from .shakers import cube

CHEESE = "#ffc93c"
CAPSICUMS = (LEAF, "#f0483e", LEAF, "#ffc93c", "#6fcf4a")
DICE = (
    (0, -34),
    (-22, -24),
    (22, -25),
    (0, -16),
    (-40, -10),
    (41, -10),
    (-19, -5),
    (21, -6),
    (-49, 6),
    (49, 6),
    (1, 2),
    (-28, 12),
    (29, 12),
    (-8, 20),
    (12, 20),
)


def grater():
    """A box grater with rows of raised teeth."""
    tooth = fill("M-6 4a6 9 0 0 1 12 0z", "#4a4854") + glint("M-6 7h12", 2.5, 0.9)
    teeth = [
        placed(tooth, -8 + (column - (2 + row % 2) / 2) * (16 + row * 0.7), -50 + row * 22)
        for row in range(8)
        for column in range(3 + row % 2)
    ]
    side = fill("M26-80h40v210h-26z", darker(STEEL, 0.26))
    slits = line("".join(f"M{34 + i * 2} {-42 + i * 27}l4-3" for i in range(6)), "#4a4854", 3.5)
    return group(
        rod("M-28-78v-20q0-16 16-16h24q16 0 16 16v20", STEEL, 6),
        solid(rounded_rect(0, -114, 58, 24, 12), TEAL, shade=4),
        glint("M-18-119h16", 4),
        solid(polygon([(-41, -78), (41, -78), (55, 120), (-55, 120)], 6), STEEL, side, shade=0),
        teeth,
        slits,
        solid(rounded_rect(0, -76, 88, 15, 7), TEAL, shade=3),
        solid(rounded_rect(0, 119, 114, 16, 8), TEAL, shade=3),
    )


def cheese_wedge():
    """A wedge full of holes."""
    shape = polygon([(-45, -2), (14, -39), (34, -31), (45, -15), (45, 30), (-45, 39)], 6)
    top = fill("M-48 0L14-42H48V-14z", "#ffe58a") + line("M-44-1L44-14", "#e8a92a", 2)

    def hole(x, y, rx, ry):
        bottom = fill(ellipse(x + 2, y + 2, rx, ry), "#f2ab28")
        return solid(ellipse(x, y, rx, ry), "#cf8420", bottom, shade=0, outline=0)

    holes = ((-24, 17, 8, 8), (6, 6, 6, 6), (26, 16, 9, 9), (-2, 32, 7, 6), (14, -24, 8, 4))
    wedge = solid(shape, CHEESE, top, [hole(*spot) for spot in holes], shade=5, outline=3.5)
    return wedge + glint("M-22-10l18-11", 3.5, 0.9)


def lemon_half():
    """Half a lemon, its juicy face turned to the light."""
    rind = "M-56 0C-58 34-34 56-12 61q12 16 24 0C34 56 58 34 56 0z"
    segments = "".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in ring_of(8, 0, 0, 46, 28, start=-70))
    pulp = "".join(
        f"M{x:.1f} {y:.1f}l{x / 3:.1f} {y / 3:.1f}" for x, y in ring_of(8, 0, 0, 27, 16, -47)
    )
    pores = specks([(-18, 48), (0, 54), (8, 44), (22, 47), (36, 36)], "#d9a21e", 1.6)
    half = group(
        solid(rind, LEMON, pores, shade=8),
        glint("M-44 31q5 9 13 15", 4),
        solid(ellipse(0, 0, 57, 37), LEMON, shade=0),
        fill(ellipse(0, 0, 51, 32), CREAM),
        solid(ellipse(0, 0, 45, 27), "#ffdf33", shade=0, outline=0),
        line(segments, CREAM, 3.5),
        line(pulp, WHITE, 2.5, 0.7),
        fill(ellipse(0, 0, 6, 4), CREAM),
    )
    return placed(half, -3, -15, (1.12, 1.04), -12)


def onion_heap():
    """Rings of red onion, tumbled together."""
    ring = rod(ellipse(0, 0, 19, 12), "#fbeaf8", 4.5, edge="#8b3a84")
    mound = fill("M-56 14Q-40-26 0-30Q40-26 56 14q-56 26-112 0z", "#c27cbb")
    pile = ((0, -28, 8), (-28, -14, -30), (28, -14, 28), (-43, 6, -14), (43, 6, 12), (0, -6, -8))
    rings = [placed(ring, x, y, 1, lean) for x, y, lean in (*pile, (-18, 16, 12), (20, 16, -14))]
    return group(mound, rings)


def capsicum_heap():
    """Green, red and yellow dice."""
    return group(
        placed(cube(CAPSICUMS[i % len(CAPSICUMS)]), x, y, 1.3, i * 47 % 70 - 35)
        for i, (x, y) in enumerate(DICE)
    )


def assets():
    yield Picture("gratar.png", (120, 260), grater())
    # The margin around the cheese lets it reach its drop zone from the lowest grater.
    yield Picture("cheese_piece.png", (120, 140), cheese_wedge())
    yield Picture("meat12_lemon.png", (150, 120), lemon_half())
    yield Picture("small_bowl_onion.png", (180, 180), onion_heap())
    yield Picture("small_bowl_pepper.png", (180, 180), capsicum_heap())
    yield Picture("Capsicum_dot.png", (24, 24), cube(LEAF))
