"""Cakes, pies and pancakes."""

from kit import (
    WHITE, copies, darker, ellipse, fill, glint, group, lighter, line, outline_of, placed, polygon,
    puffy, ring_of, scatter, solid, specks,
)
from pictures.fruits import kiwi_slice, orange_slice

from .garnish import BERRY_RED, blueberry, cherry, strawberry
from .parts import (
    BLUE, CHOCOLATE, CRUST, MINT, PINK, SPONGE, VIOLET, WHIPPED, YELLOW, butter, drum, flecks, leaf,
    plate, shadow, sprinkles, tube, whipped_cream,
)

SYRUP = "#c2661c"


def cupcake():
    pleats = line("M-27 14l6 44M-9 14l2 46M9 14l-2 46M27 14l-6 44", darker(BLUE, 0.25), 3)
    frosting = (
        "M-48 17C-58 6 -50 -8 -38 -10C-42 -24 -28 -32 -18 -31C-16 -46 18 -46 20 -31"
        "C32 -32 42 -22 38 -10C52 -6 58 8 48 17Q38 24 25 17Q0 30 -25 17Q-38 24 -48 17z"
    )
    folds = line("M-38 -10Q0 5 38 -10M-18 -31Q0 -21 20 -31", darker(PINK, 0.25), 3)
    strewn = sprinkles([(-36, 6), (-16, 11), (6, 10), (31, 6), (-18, -17), (2, -13), (21, -18)])
    return group(
        shadow(44, 56, 7),
        solid(polygon([(-45, 10), (45, 10), (33, 58), (-33, 58)], 7), BLUE, pleats),
        solid(frosting, PINK, folds, strewn, glint("M-46 2q1 -4 5 -6", 3.5), shade=5),
        placed(cherry(), 0, -45, 0.95, 50),
    )


def cake_slice():
    side = "M-58 4L56 -10V38L-58 47z"
    layers = [
        line("M-60 21L58 9M-60 35L58 25", WHIPPED, 9),
        line("M-60 24L58 12M-60 38L58 28", BERRY_RED, 3.5),
    ]
    icing = (
        "M-59 2L14 -36Q48 -34 58 -12V32Q54 38 49 33V2Q42 -2 38 6Q32 12 27 4Q20 0 14 8Q8 16 2 7"
        "Q-6 3 -12 11Q-18 17 -24 10Q-32 7 -38 14Q-44 19 -49 13Q-60 16 -59 2z"
    )
    brink = line("M-54 2L53 -11", lighter(PINK, 0.55), 3)
    return group(
        plate(MINT, 37, 22),
        placed([
            solid(side, SPONGE, layers, shade=3),
            solid(icing, PINK, brink, sprinkles([(-26, -8), (-9, -11), (-8, -19)]), shade=3),
            placed(whipped_cream(), 24, -19, 0.95),
            placed(strawberry(), 24, -40, 0.8, 12),
        ], 2, -1, 0.94),
    )


def _pancake():
    top = fill(ellipse(0, -4, 50, 14), CRUST)
    return solid(drum(-3, 5, 54, 54), SPONGE, top, shade=3, outline=3.5, edge=outline_of(CRUST))


def pancakes():
    syrup = (
        "M-38 -26C-34 -40 34 -40 39 -26C41 -18 32 -18 32 -10V0C32 8 21 8 21 0C21 -14 8 -14 7 -6V14"
        "C7 23 -5 23 -5 14V-4C-6 -14 -16 -14 -18 -8C-20 0 -29 -1 -29 -9C-29 -18 -40 -18 -38 -26z"
    )
    return group(
        plate(VIOLET, 40, 19),
        copies(_pancake(), (0, 28), (-2, 12), (2, -5), (-1, -22)),
        solid(syrup, SYRUP, glint("M-30 -26q3 5 12 6M-1 4v9", 2.6), shade=3, outline=2.5),
        placed(butter(), 0, -36, 1.3),
        copies(blueberry(), (-52, 44), (-38, 49)),
    )


def waffle():
    gold = "#f7bd58"
    outline = polygon([(-50, -50), (50, -50), (50, 50), (-50, 50)], 16)
    pit = polygon([(-8, -8), (8, -8), (8, 8), (-8, 8)], 3)
    dimple = fill(pit, "#b96f26") + placed(fill(pit, "#e0983c"), 2, 2, 0.75)
    grid = copies(dimple, *((x, y) for x in (-33, -11, 11, 33) for y in (-33, -11, 11, 33)))

    def lying(drawing, y):
        return placed(placed(drawing, rotate=-22), 0, y, (1.12, 0.76))

    return group(
        shadow(60, 46, 14),
        lying(solid(outline, CRUST), 12),
        lying(solid(outline, gold, grid, shade=3), 0),
        placed(whipped_cream(), 16, -22, 1.1),
        placed(strawberry(), -13, -29, 0.85, -20),
        placed(blueberry(), 37, -17),
    )


def pie():
    top = "M-56 2C-50 -46 50 -46 56 2C40 26 -40 26 -56 2z"
    strips = [tube(f"M{x - 26} -40Q{x + 8} -22 {x + 24} 26", SPONGE, 7, 1.8) for x in (-36, -8, 22)]
    strips += [tube(f"M{x + 26} -40Q{x - 8} -22 {x - 24} 26", SPONGE, 7, 1.8) for x in (-22, 8, 36)]
    flutes = line("M-46 26l5 20M-24 32l3 22M0 34v22M24 32l-3 22M46 26l-5 20", darker(BLUE), 3)
    steam = line("".join(f"M{x} -42q-6 -5 0 -9t0 -9" for x in (-24, 2, 27)), "#c9bcc4", 4, 0.8)
    return group(
        shadow(56, 54),
        solid(drum(10, 42, 65, 51), BLUE, flutes),
        solid(puffy(ring_of(20, 0, 5, 66, 26)), "#f2b45a", shade=4, outline=3.5),
        solid(top, "#dc2f4c", strips, outline=3, edge=outline_of(CRUST)),
        steam,
    )


def _brownie_square():
    crumb = specks(scatter(14, 0, 18, 40, 16), darker(CHOCOLATE, 0.5), 1.8)
    nuts = flecks([(-30, 14), (-14, 24), (10, 26), (28, 12), (36, 17)], SPONGE, length=3, width=5)
    block = polygon([(-44, -6), (4, -24), (46, -9), (46, 20), (-2, 40), (-44, 23)], 5)
    corner = fill("M-2 9L48 -10V22L-2 42z", darker(CHOCOLATE, 0.6), 0.35)
    drizzle = line("M-32 -8l22 10l-4 -18l24 12l-4 -17l24 11", WHIPPED, 2.8)
    top = polygon([(-44, -6), (4, -24), (46, -9), (-2, 10)], 5)
    return group(
        solid(block, CHOCOLATE, corner, crumb, nuts, shade=0),
        solid(top, "#9a5a36", drizzle, shade=0, outline=2.5),
    )


def brownie():
    return group(
        plate(PINK, 40, 19),
        placed(_brownie_square(), -2, 8, 1.12),
        placed(_brownie_square(), 3, -23, 0.95, 5),
        placed(leaf(), 8, -37, 0.8, 70),
        placed(strawberry(), 0, -42, 0.75, -14),
    )


def swiss_roll():
    log = "M-28 -30L30 -44C72 -46 76 16 44 26L-16 48z"
    dust = specks(scatter(16, 28, -24, 26, 12), WHITE, 1.5, 0.9)
    spiral = "M2 2C-8 6 -12 -8 -1 -11C16 -14 20 14 0 17C-26 20 -30 -22 -2 -26C22 -28 34 -4 27 16"
    end = [line(spiral, WHIPPED, 9), line(spiral, BERRY_RED, 5)]
    return group(
        plate(BLUE, 40, 19),
        solid(log, CRUST, dust),
        placed(solid(ellipse(0, 0, 37, 39), SPONGE, end, shade=3, edge=outline_of(CRUST)), -24, 9),
        placed(whipped_cream(), 28, -35, 0.8),
    )


def fruit_tart():
    flutes = "".join(f"M{x} 20L{x * 0.86} 58" for x in range(-52, 53, 13))
    return group(
        shadow(58, 53),
        solid(drum(8, 38, 65, 54), CRUST, line(flutes, darker(CRUST, 0.22), 3)),
        solid(puffy(ring_of(22, 0, 5, 65, 25)), "#f5bf6a", shade=3, outline=3.5),
        solid(ellipse(0, 3, 55, 19), lighter(YELLOW, 0.45), shade=0, outline=2),
        placed(kiwi_slice(21), -29, -17),
        placed(orange_slice(21), 30, -17),
        copies(strawberry(), (0, -19, 1.25), (-36, 4, 0.75, -30), (37, 4, 0.75, 30)),
        copies(blueberry(), (-16, 12), (17, 12), (0, 15)),
    )
