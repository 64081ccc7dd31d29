"""Ices and wobbly puddings."""

from kit import (
    copies, darker, ellipse, fill, glint, group, lighter, line, placed, rounded_rect, solid,
)

from .garnish import cherry
from .parts import (
    BLUE, CHINA, CHOCOLATE, MINT, ORANGE, PINK, RED, SPONGE, YELLOW, flecks, leaf, plate, shadow,
    sprinkles, tube, whipped_cream,
)

VANILLA = "#fff0c4"


def _scoop(colour, *details):
    ball = (
        "M-25 7C-32 -34 32 -34 25 7C33 14 24 23 16 18Q9 26 0 19Q-9 26 -16 18C-24 23 -33 14 -25 7z"
    )
    ruffle = line("M-24 7q7 5 14 2M4 11q10 2 20 -4", darker(colour, 0.22), 2.2)
    shine = glint("M-17 -6q2 -8 9 -11", 4)
    return solid(ball, colour, ruffle, *details, shine, shade=4, outline=3.5)


def ice_cream():
    wafer = "#f2b45a"
    grid = "".join(f"M{x} 0l50 64M{-x} 0l-50 64" for x in range(-57, 30, 15))
    cone = "M-31 4H31L5 57Q0 64 -5 57z"
    chips = flecks([(-8, -4), (6, -12), (12, 1), (-2, 5)], CHOCOLATE, length=1.5, width=4)
    return group(
        shadow(28, 58, 5),
        solid(cone, wafer, line(grid, darker(wafer, 0.3), 2.2), shade=5),
        placed(_scoop(MINT, chips), -21, -9, 0.98, -12),
        placed(_scoop(lighter(CHOCOLATE, 0.15)), 21, -9, 0.98, 12),
        placed(_scoop(PINK, sprinkles([(0, -14), (12, -5), (-4, -1)])), 0, -36, 1.04),
    )


def pudding():
    custard = "M-32 -24Q0 -40 32 -24L49 30C46 52 -46 52 -49 30z"
    caramel = (
        "M-33 -24C-28 -40 28 -40 33 -24L37 -10C37 -2 29 -2 27 -8C24 -14 18 -10 18 -2"
        "C18 10 5 10 5 -1C4 -10 -6 -10 -9 -4C-12 3 -20 1 -21 -6C-23 -12 -28 -9 -30 -6"
        "C-34 -2 -39 -5 -37 -11z"
    )
    return group(
        plate(BLUE, 39),
        solid(ellipse(0, 37, 56, 15), "#c9742a", shade=2, outline=2),
        solid(custard, "#ffdc6e", glint("M-34 6l-5 20"), shade=8),
        solid(caramel, "#ad5a22", glint("M-27 -22q5 5 14 6", 3), shade=3, outline=3),
        placed(whipped_cream(), 0, -29, 0.85),
        placed(cherry(), 17, -34, 0.75, 15),
    )


def jelly():
    red = "#ff4662"

    def tier(rx, top, bottom):
        lobe = rx / 2
        mould = (
            f"M{-rx} {bottom}C{-rx} {top} {8 - rx} {top - 4} {-lobe} {top - 2}"
            f"Q0 {top - 10} {lobe} {top - 2}C{rx - 8} {top - 4} {rx} {top} {rx} {bottom}"
            f"q-4 10 {-rx * 0.36} 6q-10 9 {-rx * 0.4} 3q{-rx * 0.24} 8 {-rx * 0.48} 0"
            f"q-12 6 {-rx * 0.4} -3q-14 4 {-rx * 0.36} -6z"
        )
        ribs = "".join(
            f"M{rx * at * 0.8} {top + 6}Q{rx * at} {top + 12} {rx * at} {bottom + 10}"
            for at in (-0.64, -0.24, 0.24, 0.64)
        )
        shine = "".join(
            f"M{rx * at} {top + 13}l-1.5 {(bottom - top) * 0.45}" for at in (-0.78, -0.44, -0.06)
        )
        glow = fill(ellipse(0, bottom + 6, rx * 0.8, 14), "#ffa08a", 0.5)
        return solid(mould, red, glow, line(ribs, darker(red, 0.28), 2.8), glint(shine, 4, 0.75))

    wobble = line("M-54 -30q-8 8 -7 18M-63 -32q-5 5 -6 11M54 -30q8 8 7 18M63 -32q5 5 6 11", PINK, 3)
    return group(
        plate(CHINA, 39),
        tier(54, -6, 36),
        tier(37, -37, -8),
        copies(leaf(), (0, -40, 0.8, -50), (0, -40, 0.85, 30)),
        wobble,
    )


def ice_lolly():
    ice = "M-29 -32C-29 -72 29 -72 29 -32V22Q29 31 20 31H-20Q-29 31 -29 22z"
    stripes = [
        fill(f"M-32 {y}q8 -6 16 0t16 0t16 0t16 0V34H-32z", colour)
        for y, colour in ((-32, ORANGE), (-11, YELLOW), (10, MINT))
    ]
    shade = fill("M18 -60Q24 -40 22 22H-30V34H32V-60z", darker(RED, 0.6), 0.16)
    lolly = [
        solid(rounded_rect(0, 42, 16, 46, 8), SPONGE, shade=3, outline=3.5),
        solid(ice, "#ff5a72", stripes, shade, glint("M-18 -4V-32q0 -12 8 -17", 6, 0.7), shade=0),
    ]
    return group(shadow(38, 56, 6), placed(lolly, 0, -1, 1, 26))


def sundae():
    glass = "#bfe6f7"
    cup = (
        "M-53 4Q0 18 53 4C50 30 24 39 7 41V48Q26 50 27 58Q0 63 -27 58Q-26 50 -7 48V41"
        "C-24 39 -50 30 -53 4z"
    )
    facets = line("M-28 13q3 14 14 22M0 15v20M28 13q-3 14 -14 22", darker(glass, 0.2), 2.5)
    fudge = "M-28 -28H28V-14Q18 -4 13 -12Q10 2 3 -6Q0 -14 -5 -9Q-10 -2 -13 -12Q-19 -4 -28 -14z"
    strewn = sprinkles([(2, -12), (13, -3), (-3, 0)])
    return group(
        shadow(38, 58, 5),
        tube("M24 -18L44 -54", SPONGE, 8, 2.8),
        line("M26 -30l8 2M33 -42l8 2M39 -53l8 2", CHOCOLATE, 3),
        placed(_scoop(VANILLA, fill(fudge, CHOCOLATE)), 0, -16, 1.1),
        placed(_scoop(PINK), -24, 0, 0.9, -6),
        placed(_scoop(lighter(CHOCOLATE, 0.2), strewn), 24, 0, 0.9, 6),
        solid(cup, glass, facets, glint("M-42 16q4 8 11 12", 4, 0.9), shade=4),
        placed(cherry(), -1, -47, 0.85, -95),
    )
