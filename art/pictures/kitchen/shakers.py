"""The five shakers, each with a picture of what is in it, and the grains they shed."""

from kit import (
    INK, WHITE, Picture, circle, darker, ellipse, fill, glint, group, lighter, placed, polygon,
    radial, rod, rounded_rect, scatter, solid, specks,
)
from pictures.motifs import garlic_bulb
from pictures.palette import LEAF

from .materials import GLASS, LABEL

JAR = "M-34-44C-40-10-58 20-58 60q0 32 30 32h56q30 0 30-32C58 20 40-10 34-44z"
CHILI = "#ea3a2a"
GARLIC = "#f6e3a8"
SUGAR = "#cf8c42"
PEPPER = "#5a4038"
HOLES = ((-15, -75), (0, -81), (15, -75), (-8, -66), (8, -66), (-23, -64), (23, -64))


def cube(colour):
    """A crystal or a dice, 22 units across."""
    shape = polygon([(0, -11), (10, -6), (10, 6), (0, 11), (-10, 6), (-10, -6)], 2.5)
    top = fill("M0-12l11 6l-11 5l-11-5z", lighter(colour, 0.5))
    side = fill("M0-1l11-5v12l-11 6z", darker(colour, 0.16))
    return solid(shape, colour, top, side, shade=0, outline=1.8)


def cube_pile(colour):
    """Three cubes, one on two."""
    return group(placed(cube(colour), x, y, 1.15) for x, y in ((-12, 8), (12, 8), (0, -11)))


def salt_heap():
    """A white hill with grains falling on it."""
    heap = solid("M-23 15q10-6 16-19q7-10 14 0q6 13 16 19q-23 10-46 0z", WHITE, shade=4, outline=0)
    falling = specks([(0, -16), (-7, -22), (6, -24), (-14, -12), (14, -13)], WHITE, 2.4)
    return heap + falling + specks([(-7, 10), (2, 3), (7, 13), (-1, 15)], "#8fb8d8", 1.4)


def peppercorns():
    """A few wrinkled black berries."""
    corn = solid(circle(0, 0, 8.5), "#46302c", shade=3, outline=2) + glint("M-4-2q1-3 4-3", 2)
    pile = ((0, -16), (-8, -3), (8, -3), (-15, 10), (15, 10), (0, 12))
    return group(placed(corn, x, y) for x, y in pile)


def chili_pod():
    """A curved red pod on its green stalk."""
    pod = "M4-15q12-5 16 7C20 12 0 26-23 17C-8 13 0 2 4-15z"
    return group(
        rod("M13-16q0-7-6-8", LEAF, 1.5),
        solid(pod, CHILI, shade=4, outline=2.5),
        solid("M2-12q4-9 13-6q6 3 6 10l-7-3l-5 2l-2-4z", LEAF, shade=0, outline=2),
        glint("M7-3q-2 8-8 13", 2.5),
    )


def shaker(cap, powder, label, emblem):
    """A glass jar of powder under a pierced dome."""
    grains = scatter(70, 0, 42, 62, 52, seed=2)
    contents = group(
        fill("M-60-6q30-12 60-2t60-4v110h-120z", powder),
        specks(grains[::2], darker(powder, 0.22), 1.8),
        specks(grains[1::2], lighter(powder, 0.4)),
        fill("M30-44q26 70 10 140h30v-140z", "#33507a", 0.14),
    )
    holes = fill("".join(ellipse(x, y, 3.2, 2.4) for x, y in HOLES), darker(cap, 0.75))
    return group(
        solid(JAR, GLASS, contents),
        glint("M-27-26q-5 18-12 34", 6, 0.85),
        solid(circle(0, 46, 35), label, shade=3, outline=3),
        placed(emblem, 0, 45, 1.08),
        solid("M-38-48q-2-44 38-44t38 44z", cap, holes),
        solid(rounded_rect(0, -45, 86, 17, 8), cap, shade=4),
        glint("M-33-48h18", 3),
    )


def flake(colour):
    """One coarse grain of a spice."""
    shape = polygon([(-9, -5), (2, -10), (10, -2), (6, 9), (-7, 8)], 4)
    return solid(shape, colour, shade=3, outline=2)


def assets():
    shakers = {
        "salt": ("#3fa9f5", WHITE, "#5ab8f7", salt_heap()),
        "pepper": ("#f0483e", PEPPER, LABEL, peppercorns()),
        "chili": (LEAF, CHILI, LABEL, chili_pod()),
        "garlic": ("#a865f0", GARLIC, "#d9bdf7", garlic_bulb()),
        "brown_sugar": ("#ffb52e", SUGAR, LABEL, cube_pile(SUGAR)),
    }
    for name, look in shakers.items():
        yield Picture(f"{name}_bottle.png", (130, 194), shaker(*look))
    shade = fill(ellipse(2, 92, 63, 17), radial((INK, 0.34), (INK, 0.3), (INK, 0.24), (INK, 0)))
    yield Picture("bottle_shadow.png", (130, 220), shade)
    grains = {"red_chilli": flake(CHILI), "garlic": flake(GARLIC), "sugar": cube(SUGAR)}
    for name, grain in grains.items():
        yield Picture(f"{name}_dot.png", (24, 24), grain)
