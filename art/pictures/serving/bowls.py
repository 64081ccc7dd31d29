"""Side dishes that are spooned from a bowl."""

from kit import (
    CREAM, WHITE, circle, copies, darker, ellipse, fill, glint, group, heart, lighter, line,
    mirrored, placed, polygon, puffy, ring_of, scatter, solid, specks, star,
)

from .parts import (
    BLUE, GREEN, MINT, ORANGE, PINK, RED, VIOLET, YELLOW, bead, bowl, butter, flecks, heap, herbs,
    leaf, tube,
)

WOOD = "#cf8a4a"
PEA = "#7fd142"
CABBAGE = "#b455b8"
MOUND = "M-53 12C-52 -16 -28 -36 0 -36S52 -16 53 12Q0 30 -53 12z"
PATTERN_ROW = [(-36, 33), (-18, 37), (0, 38), (18, 37), (36, 33)]


def _lettuce(colour):
    frill = puffy([(-13, 16), (-20, 3), (-19, -11), (-9, -22), (7, -23), (18, -12), (20, 3),
                   (13, 16)])
    veins = line("M0 18V-15M0 4l-10 -9M0 4l10 -9M0 -6l-6 -7M0 -6l6 -7", lighter(colour, 0.6), 2.4)
    return solid(frill, colour, veins, shade=4, outline=3)


def _tomato_slice():
    cells = [fill(circle(x, y, 4), "#ffa070") for x, y in ring_of(4, 0, 0, 7, start=-45)]
    seeds = specks(ring_of(4, 0, 0, 7, start=-45), "#fff0a8")
    return solid(circle(0, 0, 15), RED, cells, seeds, shade=2, outline=3)


def _cucumber_slice():
    flesh = fill(circle(0, 0, 10), "#e6f8c0")
    seeds = specks(ring_of(6, 0, 0, 5), "#8fc860", 1.4)
    return solid(circle(0, 0, 13.5), "#379a45", flesh, seeds, shade=2, outline=3)


def salad():
    food = [
        copies(_lettuce("#4db548"), (-43, -10, 1.05, -45), (43, -10, 1.05, 45), (0, -30, 1.2, 4)),
        copies(_lettuce("#96dc4e"), (-24, -19, 1.1, -24), (24, -18, 1.1, 26), (0, 4, 1.1)),
        copies(_cucumber_slice(), (-38, 7), (14, 9), (-5, -17)),
        copies(_tomato_slice(), (-15, 4), (36, 4), (19, -15, 0.85)),
    ]
    grain = line("M-44 33q30 12 56 6M-8 46q24 2 46 -10M24 31l20 -5", darker(WOOD, 0.25), 2)
    return bowl(WOOD, food, grain, rim=8)


def rice():
    edge = [p for p in ring_of(26, 0, 4, 51, 45, start=180) if p[1] < 18]
    places = scatter(46, 0, -8, 46, 30, seed=3)
    grains = [flecks(places, "#d3c3b4", width=5.6), flecks(places, WHITE, width=3.4)]
    food = [
        tube("M10 -12L51 -56", RED, 4.5, 2.5),
        tube("M16 -6L66 -45", RED, 4.5, 2.5),
        solid(puffy(edge, 0.7), "#fffdf6", grains, shade=4, outline=3.5),
    ]
    waves = line("M-56 34" + "q7 -8 14 0t14 0" * 4, WHITE, 3.5)
    return bowl("#4a8fe8", food, waves, rim=4, rx=57)


def beans():
    kidney = "M-11 -4C-8 -9 -4 -4 0 -4S8 -9 11 -4C14 4 6 7.5 0 7.5S-14 4 -11 -4z"
    bean = solid(kidney, "#ffa85a", glint("M-7 0q2 2.5 5 2.5", 2.2, 0.8), shade=2, outline=2.2,
                 edge="#9c3220")
    pile = heap([(-30, 2), (-16, 3), (-2, 4), (12, 3)], 25)
    food = [
        tube("M22 -8L50 -51", WOOD, 9, 3),
        solid(MOUND, "#e8502c", outline=3),
        copies(bean, *((x, y, 1, turn % 70 - 35) for x, y, _, turn in pile)),
    ]
    handles = tube("M-52 16c-20 -6 -20 16 4 16M52 16c20 -6 20 16 -4 16", MINT, 5, 3)
    return group(handles, bowl(MINT, food, specks(PATTERN_ROW, CREAM, 4), rx=56))


def coleslaw():
    """A creamy mound with a few bold shreds, and the cabbage and carrot they come from."""
    def shreds(colour, *places):
        return copies(tube("M-12 2Q0 -6 12 2", colour, 5, 1.6), *places)

    mound = puffy([(-52, 14), (-46, -8), (-26, -22), (0, -27), (26, -22), (46, -8), (52, 14)], 0.8)
    ridges = line("M-7 -8h6M2 2h5M-5 12h5", darker(ORANGE, 0.3), 2)
    carrot = [
        copies(leaf(), (0, -17, 0.7, -28), (0, -17, 0.7, 28)),
        solid("M-11 -12C-11 -22 11 -22 11 -12L4 30H-4z", ORANGE, ridges, shade=3, outline=3),
    ]
    food = [
        placed(_lettuce(CABBAGE), -27, -28, 1.1, -24),
        placed(carrot, 31, -28, 1, 28),
        solid(mound, "#fbfbdc", outline=3),
        shreds("#b4e07a", (-2, -16, 1, 8), (-34, 6, 1, -20), (32, 8, 1, 15)),
        shreds(CABBAGE, (-22, -7, 1, -28), (8, 10, 1, -12)),
        shreds(ORANGE, (20, -6, 1, 30), (-12, 6, 1, 28)),
    ]
    return bowl(VIOLET, food, [fill(star(x, y, 6.5, rounding=1), CREAM) for x, y in PATTERN_ROW])


def _pea_pod():
    shell = "M-48 -6C-26 -20 24 -20 50 -8C36 22 -30 24 -48 -6z"
    lip = "M-48 -6C-24 12 26 12 50 -8C36 24 -30 26 -48 -6z"
    return group(
        tube("M-47 -6q-8 -2 -7 -11", GREEN, 3.5, 2.5),
        solid(shell, "#2f8a3a", outline=3.5),
        [bead(x, y, r, PEA) for x, y, r in ((-29, -5, 8), (31, -5, 8), (-15, -4, 9.5),
                                            (17, -4, 9.5), (1, -3, 10))],
        solid(lip, GREEN, glint("M-26 8q10 4 22 4", 2.5), shade=3, outline=3.5),
    )


def peas():
    pile = heap([(-19, 4), (-9, 6), (2, 7), (13, 6)], 15)
    food = [
        fill(ellipse(0, 2, 46, 20), darker(PEA, 0.5)),
        [bead(x, y, 9, PEA) for x, y, *_ in pile],
        placed(_pea_pod(), 6, -33, 1.08, -10),
    ]
    return bowl(PINK, food, [fill(heart(x, y, 6), WHITE) for x, y in PATTERN_ROW])


def mash():
    potato, gravy = "#fff0bd", "#b06a30"
    mound = puffy([(-52, 14), (-49, -10), (-34, -29), (-12, -42), (16, -41), (36, -27), (50, -9),
                   (52, 14), (0, 24)], 0.72)
    folds = line("M-48 -9q8 10 22 9M49 -8q-7 10 -20 10M-18 8q14 6 30 1", "#e3c583", 3)
    pool = (
        "M-27 -30C-22 -42 24 -42 28 -29C30 -22 22 -22 22 -14C22 -6 12 -6 12 -14C12 -20 2 -20 1 -13"
        "V-5C0 3 -11 3 -11 -5C-10 -22 -30 -16 -27 -30z"
    )
    food = [
        solid(mound, potato, folds, herbs(9, 0, -2, 44, 14), outline=3.5),
        solid(pool, gravy, glint("M-21 -29q2 4 8 5", 2.5), shade=3, outline=2.5),
        placed(butter(), 1, -40, 1.1),
    ]
    return bowl(BLUE, food, line("M-60 24Q0 52 60 24", WHITE, 5), rim=8)


def macaroni():
    """A few big elbows, each with its open ends showing, in cheese sauce."""
    pasta = "#ffe066"
    bend = "M-20 6A20 19 0 0 1 20 6H6A6 6 0 0 0 -6 6z"
    hollow = fill(ellipse(13, 6, 4, 1.8), "#d9821f")
    end = solid(ellipse(13, 6, 7, 4.2), pasta, hollow, shade=0, outline=2)
    shine = glint("M-12 -3q3 -5 9 -6", 2.6, 0.9)
    elbow = solid(bend, pasta, shine, shade=3, outline=2.4) + mirrored(end)
    places = ((2, -33, 1.2, 16), (-29, -3, 1.15, -38), (26, 2, 1.15, 158))
    food = [solid(MOUND, "#f9a01e", outline=3), copies(elbow, *places)]
    diamond = fill(polygon(ring_of(4, 0, 0, 6.5), 1), CREAM)
    return bowl(RED, food, copies(diamond, *PATTERN_ROW), rim=8)


def nachos():
    toasted = specks([(-6, 5), (3, -7), (8, 8), (-1, 0), (-11, 11)], "#d9821f", 1.4)
    triangle = polygon([(0, -25), (22, 15), (-22, 15)], 4)
    chip = solid(triangle, "#ffc13b", toasted, shade=3, outline=3)
    dip = puffy(ring_of(7, 0, 11, 21, 15))
    chunks = flecks(scatter(8, 0, 8, 17, 9), "#ffe9c2", GREEN, "#b82a26", length=1.5, width=4)
    food = [
        copies(chip, (0, -32, 1.1, 6), (-26, -20, 1.1, -24), (27, -20, 1.1, 28)),
        copies(chip, (0, -5, 1.2, -10), (-44, -2, 1, -42), (44, -2, 1, 44)),
        copies(chip, (-28, 8, 1.05, -12), (29, 8, 1.05, 14)),
        solid(dip, RED, chunks, shade=3, outline=3),
    ]
    zigzag = line("M-54 36" + "l9 -7l9 9l9 -7l9 5" * 3, YELLOW, 3.5)
    return bowl("#35b37a", food, placed(zigzag, 0, 4), rim=10)
