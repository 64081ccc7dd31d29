"""What grows and stands in the backyard. Each thing is drawn around its foot."""

import random

from kit import (
    WHITE, circle, copies, darker, ellipse, fill, gradient, group, lighter, line, mirrored, mix,
    placed, polygon, scatter, shaded, specks,
)
from pictures.motifs import blossom

from .stage import HEIGHT, WIDTH, band

BARK = "#b07c54"
PAINT = "#fff3dc"
GRASS = "#46a23f"
PINK, LILAC = "#ff9db8", "#c3a6fa"


def foliage(puffs, colour):
    """Round clumps of leaves, each (x, y, radius), lit from the upper left."""
    shape = "".join(circle(*puff) for puff in puffs)
    lit = gradient(lighter(colour, 0.22), colour)
    return shaded(shape, lit, mix(colour, "#2f8a58", 0.42), (-7, -13))


def apple_tree(colour):
    """A round tree hung with fruit."""
    trunk = "M-18 0q10-60 4-110l-24-34l12-6l24 26l20-28l12 8l-18 36q-4 56 8 108z"
    back = ((-58, -130, 52), (58, -134, 54), (0, -128, 44))
    front = ((-48, -166, 52), (46, -170, 50), (0, -204, 52), (0, -160, 44))
    apple = fill(circle(0, 0, 8), "#ff7a6b") + fill(circle(-2.5, -3, 2.4), WHITE, 0.6)
    apple += line("M0-7l3-4", "#3f9450", 2.5)
    leaves = "".join(f"M{x:.0f} {y:.0f}q6 7 12 0" for x, y in scatter(9, -8, -186, 72, 52, 3))
    fruit = ((-56, -152), (30, -204), (58, -144), (-6, -158), (-30, -214), (-76, -112), (84, -116))
    return group(
        fill(trunk, BARK),
        foliage(back, mix(colour, "#3f9a5c", 0.5)),
        foliage(front, colour),
        line(leaves, lighter(colour, 0.45), 3),
        copies(apple, *fruit),
    )


def fence():
    """Cream pickets on two rails, 144 high, right across the screen."""
    picket = fill(polygon([(-21, 0), (-21, -122), (0, -146), (21, -122), (21, 0)], 5), PAINT)
    picket += fill("M12 0v-132l9 11V0z", "#f0ddbb")
    picket += fill(circle(-3, -97, 2.2) + circle(-3, -42, 2.2), "#e0c79c")
    rails = fill(band(-105, -89) + band(-50, -34), "#e6cfa8")
    return rails + group(placed(picket, x) for x in range(11, WIDTH + 30, 56))


def hedge():
    """Low flowering bushes along the foot of the fence."""
    chance = random.Random(7)
    bushes = []
    for i in (*range(0, 11, 2), *range(1, 11, 2)):
        puffs = ((-38, 6, 24), (-12, -6, 28), (20, -2, 26), (42, 9, 20), (0, 10, 22))
        flowers = [
            placed(blossom((PINK, WHITE, LILAC)[i % 3]), x, y, 0.4)
            for x, y in scatter(4, 0, -2, 44, 17, i)
        ]
        bush = [foliage(puffs, ("#5cba5a", "#74ca62")[i % 2]), flowers]
        bushes.append(placed(bush, i * 102, chance.uniform(-6, 2), (chance.uniform(1, 1.15), 0.9)))
    return fill(band(0, 32), GRASS, 0.22) + group(bushes)


def lawn(top):
    """Mown stripes, tufts and a sprinkling of daisies down to the bottom of the screen."""
    chance = random.Random(top)
    depth = HEIGHT - top
    stripes = "".join(
        f"M0 {top + depth * start}q512-26 1024 0v{depth * height}q-512-26-1024 0z"
        for start, height in ((0.2, 0.1), (0.43, 0.14), (0.74, 0.19))
    )
    tuft = line("M-7-9l5 9M0-13V0M7-9l-5 9", GRASS, 3, 0.6)
    growth = [
        placed(
            placed(blossom(), scale=(0.5, 0.4)) if i % 4 == 0 else tuft,
            (i * 0.618 % 1) * WIDTH + chance.uniform(-14, 14),
            top + 60 + i / 64 * (depth - 60),
            0.75 + i / 130,
        )
        for i in range(64)
    ]
    turf = fill(band(top, HEIGHT), gradient("#9bdc62", "#58b848"))
    return group(turf, fill(stripes, "#e4ff9c", 0.15), growth)


def stalk(height, colour="#4fae4c"):
    """A stem with a pair of leaves."""
    leaf = fill("M0 0q2-22 26-24q0 22-26 24z", colour)
    return group(
        line(f"M0 0q4 {-height / 2} 0 {-height}", colour, 4.5),
        placed(leaf, 2, -height * 0.32),
        placed(leaf, 1, -height * 0.16, (-1, 1)),
    )


def sunflower(height):
    """A tall flower with a big golden head."""
    petal = ellipse(0, -19, 6, 11)
    head = [placed(fill(petal, ("#ffc93c", "#ffdb58")[i % 2]), rotate=i * 30) for i in range(12)]
    head += [fill(circle(0, 0, 13), BARK), specks(scatter(9, 0, 0, 9, 9), darker(BARK, 0.3), 1.4)]
    return stalk(height) + placed(head, 0, -height)


def tulip(height, colour):
    """A cup-shaped flower."""
    cup = fill("M-14-22l8 7l6-11l6 11l8-7q4 26-14 26t-14-26z", colour)
    cup += fill("M14-22q4 26-14 26q0-16 14-26z", darker(colour), 0.4)
    return stalk(height, "#3d9c44") + placed(cup, 0, -height)


def daisy(height):
    """A white flower on its stem."""
    return stalk(height, "#3d9c44") + placed(blossom(), 0, -height, 1.15)


def grass_clump(colour):
    """A fan of long blades."""
    blade = fill("M-7 4Q-8-26 4-52Q2-24 7 4z", colour)
    fan = ((-14, 0.7, -30), (-7, 1, -16), (0, 0.8, -2), (7, 1.1, 8), (14, 0.75, 26))
    return group(placed(blade, x, 0, scale, lean) for x, scale, lean in fan)


def butterfly(colour):
    """Wings spread, seen from above."""
    wing = fill(ellipse(10, -7, 10, 9) + ellipse(8, 7, 7, 7), colour)
    wing += fill(circle(12, -8, 3.5), WHITE, 0.8) + line("M0-9q1-7 5-9", darker(BARK), 1.5)
    return mirrored(wing) + line("M0-8v17", darker(BARK), 4)


def birdhouse():
    """A little blue house on a pole, with its tenant on the roof."""
    bird = group(
        fill("M-20-16l12 4q4-14 14-12q9 2 8 12q-2 12-14 12q-14 0-20-16z", "#ffd94e"),
        fill("M13-19l7 3l-7 3z", "#ff9a2e"),
        fill("M-9-10q7-3 12 1q-6 8-12-1z", "#f2b630"),
        fill(circle(8, -17, 1.7), darker(BARK, 0.6)),
    )
    return group(
        line("M0 0v-150", BARK, 9),
        fill(polygon([(-22, -146), (-26, -186), (0, -208), (26, -186), (22, -146)], 4), "#7cc4ee"),
        line("M-32-183l32-27l32 27", "#ff8a7a", 9),
        fill(circle(0, -178, 9), "#4a7ca8"),
        line("M-6-160h12", PAINT, 4),
        placed(bird, 0, -213),
    )
