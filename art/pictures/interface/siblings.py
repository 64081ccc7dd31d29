"""Our other games: the hero of each, about 150 units across, and the land it lives in."""

from dataclasses import dataclass
from itertools import cycle
from typing import Callable

from kit import (
    WHITE, circle, darker, ellipse, fill, glint, group, line, mirrored, placed, polygon, rod, solid,
)
from pictures.motifs import cloud
from pictures.palette import (
    BLUE, BROWN, CORAL, GREEN, MINT, ORANGE, PARTY, PINK, PURPLE, RED, YELLOW,
)

from .trimmings import EYE, cheeks, eye, gold_star, laugh, sparkle

UNICORN = "#fff8fc"
PENGUIN = "#46609c"
WAFER = "#f0b661"
FUR = "#b06f3e"
MUZZLE = "#ffdcae"


def unicorn():
    """Velquina, the unicorn who paints rainbows."""
    ear = solid("M20 -32Q26 -62 46 -62Q52 -40 38 -20z", UNICORN,
                fill("M29 -32Q32 -50 42 -53Q44 -40 37 -28z", PINK), shade=2)
    horn = solid(polygon([(-12, -38), (0, -88), (12, -38)], 5), YELLOW,
                 line("M-11 -48l20 -6M-8 -61l14 -5", darker(YELLOW, 0.35), 2.5), shade=3)
    head = "M0 -44C30 -44 46 -24 45 2C44 30 32 50 0 50S-44 30 -45 2C-46 -24 -30 -44 0 -44z"
    muzzle = [
        fill(ellipse(0, 36, 34, 21), "#ffd3e4"),
        mirrored(fill(ellipse(11, 26, 2.5, 3.2), "#c9709a")),
        line("M-11 35q11 10 22 0", EYE, 3),
    ]
    pillow = (
        "M-52 86c-20 0 -20 -26 0 -24c4 -14 24 -12 28 -2c8 -6 18 -4 24 2c6 -6 16 -8 24 -2"
        "c4 -10 24 -12 28 2c20 -2 20 24 0 24z"
    )
    lashes = mirrored(line("M25 -4l7 -4M26 0h7", EYE, 2.2))
    return group(
        solid("M26 -36C70 -30 52 8 66 26C80 48 60 72 34 64C46 50 20 30 26 -36z", PURPLE,
              line("M48 -4q0 22 9 36q4 12 -3 22", BLUE, 7)),
        solid("M-26 -36C-66 -30 -52 4 -62 20C-72 40 -56 58 -34 54z", MINT,
              line("M-48 0q-1 16 -7 28", YELLOW, 6)),
        solid("M-24 36Q-36 60 -34 76Q0 86 34 76Q36 60 24 36z", UNICORN),
        solid(pillow, "#e4f4ff", shade=4, outline=3),
        mirrored(ear),
        solid(head, UNICORN, muzzle, shade=4),
        [eye(-20, 1, 7), eye(20, 1, 7), lashes, cheeks(33, 15, 6)],
        horn,
        solid("M16 -42C0 -54 -44 -48 -46 -10C-36 -20 -26 -14 -14 -20Q-4 -24 0 -30Q12 -16 32 -24"
              "Q28 -38 16 -42z", PINK, glint("M-33 -28q7 -11 19 -12", 3.5), shade=4),
        gold_star(-38, -40, 11, -15),
    )


def ice_cream(*flavours):
    """A cone whose rim is at the origin, with a scoop of each flavour and a cherry."""
    lattice = line("M-16 6l22 22M-2 0l14 14M16 6l-22 22M2 0l-14 14", darker(WAFER, 0.3), 2)
    scoop = "M-20 -4C-26 -36 26 -36 20 -4c6 8 -6 13 -11 7q-9 9 -18 0c-5 6 -17 1 -11 -7z"
    shine = glint("M-13 -12q2 -8 9 -10", 3)
    return group(
        solid(polygon([(-19, 0), (19, 0), (0, 52)], 5), WAFER, lattice, shade=3, outline=3),
        [
            placed(solid(scoop, colour, shine, shade=4, outline=3), y=-23 * i)
            for i, colour in enumerate(flavours)
        ],
        solid(circle(0, -23 * len(flavours) - 9, 7), RED, shade=2, outline=2.5),
    )


def penguin():
    """Sorbanet, who keeps an ice-cream stall."""
    body = "M0 -56C34 -56 46 -26 48 6C56 50 40 72 0 72S-56 50 -48 6C-46 -26 -34 -56 0 -56z"
    front = "M0 -24C8 -44 38 -38 36 -6C46 40 34 66 0 66S-46 40 -36 -6C-38 -38 -8 -44 0 -24z"
    cap = polygon([(-27, -46), (-30, -68), (0, -76), (30, -68), (27, -46)], 5)
    stripes = line("M-18 -74v30M0 -78v34M18 -74v30", CORAL, 8)
    bow = mirrored(solid(polygon([(0, 24), (19, 14), (19, 34)], 4), CORAL, shade=2, outline=2.5))
    bird = group(
        mirrored(solid(ellipse(21, 73, 17, 8), ORANGE, shade=3, outline=3)),
        solid("M-44 4Q-72 20 -68 44Q-50 42 -42 30z", PENGUIN, shade=3),
        solid(body, PENGUIN, fill(front, WHITE)),
        [eye(-17, -15), eye(17, -15), cheeks(27, -1, 6)],
        solid("M-11 -5Q0 -14 11 -5Q6 7 0 8Q-6 7 -11 -5z", ORANGE, shade=3, outline=2.5),
        bow,
        solid(circle(0, 24, 4.5), CORAL, shade=1, outline=2.5),
        placed(solid(cap, WHITE, stripes, shade=3, outline=3), 4, 0, rotate=-10),
    )
    flipper = solid("M30 17Q48 20 64 14Q72 14 68 23Q58 40 34 40C22 38 20 17 30 17z", PENGUIN)
    return group(placed(bird, -12), placed(ice_cream(MINT, PINK), 58, -8, 1, 10), flipper)


def monkey():
    """Tamrillo, who drums in the jungle band."""
    mask = "M0 -40C10 -56 36 -48 30 -22C44 -6 26 12 0 12S-44 -6 -30 -22C-36 -48 -10 -56 0 -40z"
    zigzag = line("M-42 48l14 24l14 -20l14 24l14 -24l14 20l14 -24", YELLOW, 4)
    arm = [
        rod("M20 22q28 6 38 -10", FUR, 10, 3.5),
        rod("M56 16l14 -42", WAFER, 4),
        solid(circle(71, -30, 8.5), CORAL, shade=2, outline=3),
        solid(circle(58, 9, 9), MUZZLE, shade=2, outline=3),
    ]
    ear = solid(circle(43, -28, 15), FUR, fill(circle(44, -28, 8), MUZZLE), shade=3)
    return group(
        mirrored(arm, ear),
        solid(ellipse(0, 32, 27, 28), FUR),
        solid("M-10 -62q-2 -14 8 -16l2 8q6 -8 14 -5l-4 13z", FUR, shade=2, outline=3),
        solid(ellipse(0, -25, 42, 40), FUR, fill(mask, MUZZLE), glint("M-30 -46q5 -9 13 -12", 3.5)),
        [eye(-14, -28, 5.5), eye(14, -28, 5.5), cheeks(24, -12, 5.5), laugh(0, -9, 10)],
        mirrored(fill(circle(3, -17, 1.8), BROWN)),
        solid("M-42 42v24c0 20 84 20 84 0v-24z", RED, zigzag),
        solid(ellipse(0, 42, 43, 12), "#fff1d6", shade=3),
    )


def _rainbow():
    arcs = zip((66, 57, 48, 39), (CORAL, YELLOW, MINT, BLUE))
    return group(
        [line(f"M{-r} 30a{r} {r} 0 0 1 {2 * r} 0", colour, 9.5) for r, colour in arcs],
        cloud(-52, 28, 0.32),
        cloud(52, 28, 0.32),
    )


def _sundae_row():
    cones = ((-42, -14, (YELLOW,)), (42, 14, (PURPLE,)), (0, 0, ("#9a6040", PINK)))
    return group(placed(ice_cream(*flavours), x, 14, 0.8, turn) for x, turn, flavours in cones)


def _music():
    pair = [
        rod("M-4 14v-34l28 -7v34", PURPLE, 4),
        [solid(ellipse(x, y, 10, 8), PURPLE, shade=2, outline=3) for x, y in ((-11, 16), (17, 9))],
    ]
    band = line("M-20 -18l8 -5l8 6l8 -6l8 6l8 -5", WHITE, 3.5)

    def maraca(colour):
        head = solid(ellipse(0, -20, 17, 20), colour, band, shade=4, outline=3)
        return rod("M0 0v30", WAFER, 6, 3) + head

    return group(
        placed(maraca(ORANGE), -46, 4, 1, -18),
        placed(pair, 0, -4),
        placed(maraca(PINK), 52, 4, 1, 20),
    )


def _cloud_tuft(colour):
    return group(cloud(0, -4, 0.51, 0.75), sparkle(22, -52, 7), sparkle(-20, -70, 4, colour))


def _snow_tuft(colour):
    sprinkles = line("M-17 -5l6 -6M12 -9l6 5", colour, 4)
    flake = fill(circle(18, -62, 4), WHITE, 0.8)
    return group(fill(ellipse(0, 4, 48, 22), WHITE), sprinkles, flake)


def _leaf_tuft(colour):
    leaf = fill("M0 8Q-18 -16 0 -42Q18 -16 0 8z", "#3fae5a") + line("M0 4v-34", "#8fdc7a", 2)
    fan = [placed(leaf, 0, 6, 0.9, turn) for turn in (-58, 58, -24, 22)]
    return group(fan, fill(circle(0, -4, 6), colour))


@dataclass(frozen=True)
class Sibling:
    name: str
    colour: str
    sky: tuple
    hero: Callable
    emblem: Callable
    tuft: Callable

    def ground(self, width):
        """A border of its scenery standing along y = 0."""
        count = round(width / 72)
        spots = ((i * width / count - width / 2, 5 * (i % 2)) for i in range(count + 1))
        return group(placed(self.tuft(colour), *spot) for spot, colour in zip(spots, cycle(PARTY)))


SIBLINGS = (
    Sibling("Velquina", PURPLE, ("#b79bfa", "#ffc9e6"), unicorn, _rainbow, _cloud_tuft),
    Sibling("Sorbanet", BLUE, ("#62c6f7", "#d2f4ff"), penguin, _sundae_row, _snow_tuft),
    Sibling("Tamrillo", GREEN, ("#ffe37a", "#b9e86e"), monkey, _music, _leaf_tuft),
)
