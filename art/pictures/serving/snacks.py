"""Side dishes that are eaten with the fingers or straight from the plate."""

from kit import (
    CREAM, WHITE, clipped, copies, darker, ellipse, fill, glint, group, lighter, line, outline_of,
    placed, puffy, radial, ring_of, rounded_rect, scatter, solid, specks, star,
)
from pictures.motifs import garlic_bulb

from .parts import (
    BLUE, CHINA, CRUST, GREEN, ORANGE, RED, VIOLET, WHIPPED, YELLOW, butter, drum, flecks, herbs,
    leaf, plate, shadow, tube,
)

BATTER = "#f3ac3c"


def fries():
    side = line("M5 -40V40", darker(YELLOW, 0.14), 4)
    chip = solid(rounded_rect(0, 0, 14, 72, 3), YELLOW, side, shade=0, outline=3)
    carton = "M-47 -12Q0 20 47 -12L37 49Q36 57 28 57H-28Q-36 57 -37 49z"
    badge = fill(star(0, 30, 16, rounding=2), "#fff1b8")
    return group(
        shadow(48, 56, 7),
        solid("M-47 -12Q0 -30 47 -12L30 30H-30z", darker(RED, 0.3)),
        copies(chip, (-24, -17, 1, -13), (24, -19, 1, 12), (-8, -25, 1, -4), (9, -22, 1, 4)),
        copies(chip, (-33, -3, 1, -19), (33, -4, 1, 19), (-16, 0, 1, -9), (17, 2, 1, 10), (0, -4)),
        solid(carton, RED, badge, glint("M-37 6l4 28")),
    )


def corn_cob():
    cob = "M-48 -19C-20 -28 30 -26 54 -15C68 -8 68 8 54 15C30 26 -20 28 -48 19z"
    kernel = solid(rounded_rect(0, 0, 11, 10, 4), YELLOW, glint("M-2 -2h1", 2.4, 0.8), shade=1.5,
                   outline=1.5, edge="#d9921e")
    kernels = [
        placed(kernel, x - abs(row) * 1.2, row * 10.5 * (1 - max(0, x) ** 2 / 14000))
        for x in range(-36, 70, 11)
        for row in (-2, 2, -1, 1, 0)
    ]
    ribs = line("M-50 6Q-22 26 12 29M-46 2Q-26 10 -10 20", lighter(GREEN, 0.5), 2)
    blade = "M-58 0C-30 -8 -10 12 28 31C-10 44 -52 32 -58 0z"
    husk = solid(blade, GREEN, ribs, shade=4, outline=3.5)
    ear = [
        tube("M-68 0h14", "#9bd45c", 11),
        solid(cob, "#f0ae2a", kernels),
        placed(husk, -14, -4, (0.75, -0.95)),
        husk,
    ]
    return group(
        shadow(56, 46, 10),
        placed(ear, 3, 1, 1.06, -30),
        placed(butter(), 28, -35, 1, -16),
    )


def baked_potato():
    skin = "M-68 14C-72 -14 -44 -28 -8 -30C30 -36 66 -22 68 6C70 34 38 44 2 44S-64 40 -68 14z"
    dents = "M-56 20q3 3 6 1M-30 32q3 2 6 0M10 33q3 2 6 -1M42 24q4 1 6 -2M55 4q3 1 5 -2"
    freckles = specks(scatter(26, 0, 12, 64, 28), "#8a5228", 1.1, 0.7)
    split = "M-54 -4Q-30 -32 0 -30Q30 -34 54 -10Q36 6 14 8L2 18L-10 9Q-36 10 -54 -4z"
    fluff = puffy([(-42, -8), (-32, -24), (-14, -34), (8, -36), (28, -28), (41, -13), (24, -2),
                   (2, 3), (-22, 1)])
    lumps = line("M-32 -12q4 6 12 4M12 -8q9 2 14 -6", "#e8c878", 2.5)
    return group(
        plate(VIOLET, 39),
        solid(skin, "#c0843f", freckles, line(dents, "#7a4424", 2.6), shade=8),
        solid(split, "#f7cf6a", shade=0, outline=3),
        solid(fluff, "#fff2c0", lumps, herbs(10, 0, -14, 34, 12), shade=4, outline=2.5),
        placed(butter(), -1, -32, 1.25, -6),
    )


def onion_rings():
    hoop = puffy(ring_of(15, 0, 0, 33, 29), 0.9) + ellipse(0, -1, 21, 17)
    crumbs = [
        specks(ring_of(11, 0, 0, 28, 24), darker(BATTER, 0.3), 1.3),
        specks(ring_of(8, 0, 0, 26, 23, start=10), "#ffe9a8", 1.5),
        glint("M-26 -9q4 -11 14 -14", 3),
    ]
    ring = solid(hoop, BATTER, crumbs, shade=3, outline=3.2)
    stack = [(-21, 28, 0), (-24, 12, 5), (-20, -4, -4), (-22, -21, -12)]
    return group(
        plate(BLUE, 36, 22),
        placed(ring, 33, -6, (1.05, 1.3), 14),
        [placed(ring, x, y, (1.25, 0.8), turn) for x, y, turn in stack],
        placed(_onion(), 40, 34),
    )


def _onion():
    bulb = "M0 -15C8 -12 18 -7 18 4C18 21 -18 21 -18 4C-18 -7 -8 -12 0 -15z"
    layers = line(ellipse(0, 3, 11.5, 10) + ellipse(0, 3, 5, 5), "#c566c0", 2.4)
    flesh = placed(fill(bulb, "#fff0fa"), 0, 0.5, 0.84)
    shoots = tube("M-1 -14l-4 -9M1 -14l4 -11", GREEN, 2.5, 1.8)
    return shoots + solid(bulb, "#b04aa8", flesh, layers, shade=0, outline=3)


def _bread_slice():
    shape = "M-36 12C-42 -12 -20 -24 0 -24S42 -12 36 12Q34 20 24 20H-24Q-34 20 -36 12z"
    crumb = [
        placed(fill(shape, radial("#ffd45a", "#ffdf7e", "#fff0c2")), scale=(0.87, 0.8)),
        line("M-22 8l12 -20M-5 11l14 -24M13 11l10 -17", CRUST, 3.5, 0.6),
        herbs(11, 0, -1, 27, 13),
    ]
    crust = placed(solid(shape, darker(CRUST, 0.12), shade=3, outline=3.5), 2, 9)
    return crust + solid(shape, CRUST, crumb, shade=0, outline=3)


def garlic_bread():
    return group(
        plate("#ff8f7a"),
        copies(_bread_slice(), (20, -26, 1.12, 22), (2, -6, 1.12, 8), (-24, 17, 1.1, -8)),
        placed(garlic_bulb(), 42, 27, 1.1, 8),
    )


def _floret():
    green = "#3fa845"
    stalk = "M-11 46Q-8 22 -26 2H26Q8 22 11 46Q0 52 -11 46z"
    forks = line("M-7 6l4 16M8 6l-4 16", "#6aa843", 3)

    def tuft(x, y, r, colour):
        buds = specks(scatter(7, x - 2, y - 2, r * 0.7, r * 0.55, seed=x), lighter(colour, 0.45))
        return solid(puffy(ring_of(8, x, y, r, r * 0.82)), colour, buds, shade=4, outline=3)

    return group(
        solid(stalk, "#a9de6c", forks, shade=4, outline=3.5),
        [tuft(x, -23, 19, darker(green, 0.06)) for x in (-15, 15)],
        [tuft(x, -5, 16, green) for x in (-28, 28)],
        tuft(0, -8, 18, lighter(green, 0.08)),
    )


def broccoli():
    return group(
        plate(YELLOW),
        copies(_floret(), (-14, -11, 1.1, -8), (40, 17, 0.66, 22)),
    )


def pretzel():
    brown = "#cf7a2c"
    belly = "M-36 -42C-66 -42 -68 12 -42 30C-20 46 20 46 42 30C68 12 66 -42 36 -42"
    under = tube("M-36 -42C-8 -42 -12 -8 38 42", brown, 16, 4)
    over = tube("M36 -42C8 -42 12 -8 -38 42", brown, 16, 4)
    salt = [(-52, -26), (-36, -44), (-20, -34), (-58, 0), (-48, 22), (-10, 41), (12, 40), (50, 20),
            (57, -4), (51, -31), (32, -43), (16, -29), (-18, 18), (20, 21), (0, -3)]
    # The arms start inside the belly's ends: clipping hides their caps.
    arms = clipped(rounded_rect(0, -22, 72, 80, 0) + rounded_rect(0, 40, 110, 50, 0), under, over)
    return group(
        shadow(54, 54, 7),
        tube(belly, brown, 16, 4),
        arms,
        glint("M-58 -16q2 -14 11 -22M18 -35q4 -6 10 -8", 3.5),
        flecks(salt, WHITE, length=1.6, width=3.6),
    )


def _spring_roll(cut=False):
    folds = line("M-22 -15q14 12 10 30M2 -15q14 12 10 30", darker(BATTER, 0.3), 2.2)
    blisters = specks(scatter(9, 0, 2, 38, 9), darker(BATTER, 0.22), 1.3)
    roll = solid(rounded_rect(0, 0, 88, 30, 13), BATTER, folds, blisters, glint("M-34 -7h24", 3.5),
                 shade=5, outline=3.5)
    if not cut:
        return roll
    filling = flecks(scatter(9, 36, 0, 6, 9), ORANGE, GREEN, "#b455b8", length=3, width=3.4)
    return roll + solid(ellipse(36, 0, 11, 15), WHIPPED, filling, shade=0, outline=3,
                        edge=outline_of(BATTER))


def spring_rolls():
    sauce = fill(ellipse(0, 0.5, 16, 5.5), RED)
    dip = [
        solid(drum(0, 13, 20, 13, 0.42), CHINA, shade=3, outline=3),
        solid(ellipse(0, 0, 20, 8.4), CREAM, sauce, shade=0, outline=3),
    ]
    return group(
        plate("#7fd6c2", 34, 24),
        copies(leaf(), (-30, -6, 1.6, -42), (-22, -8, 1.7, -6)),
        placed(_spring_roll(), 16, 4, 1.08, -8),
        placed(_spring_roll(cut=True), 12, -22, 1.08, -22),
        placed(_spring_roll(cut=True), -18, 25, 1.05, 10),
        placed(dip, 48, 33),
    )
