"""Small things that dress up panels, boards and banners."""

from kit import (
    WHITE, circle, ellipse, fill, glint, group, heart, mirrored, placed, polygon, solid, star,
)
from pictures.motifs import blossom
from pictures.palette import ORANGE, YELLOW

EYE = "#40202a"
BLUSH = "#ff8f9c"


def hole(x, y, width, height, corner):
    """Added to a clockwise outline, this cuts a window in it."""
    w, h = width / 2, height / 2
    return polygon([(x - w, y - h), (x - w, y + h), (x + w, y + h), (x + w, y - h)], corner)


def sparkle(x, y, r, colour=WHITE):
    return fill(star(x, y, r, points=4, inner=0.34, rounding=r / 6), colour)


def gold_star(x, y, r, turn=0):
    shape = star(0, 0, 24, inner=0.55, rounding=4)
    shine = glint("M-9 -5l5 -2l3 -6", 3)
    return placed(solid(shape, YELLOW, shine, shade=3, outline=3), x, y, r / 24, turn)


def plump_heart(x, y, r, colour, turn=0):
    shine = glint("M-15 -3q0 -8 7 -9", 3.5)
    return placed(solid(heart(0, 0, 24), colour, shine, shade=4, outline=3), x, y, r / 24, turn)


def daisy(x, y, r):
    return placed(blossom(), x, y, r / 15)


def bold_flame(x, y, scale=1, turn=0):
    """Outlined like a thing to touch. Stands on (x, y), 54 tall."""
    shape = "M0 0C-22 0 -24 -20 -14 -33q1 7 5 8C-11 -40 -4 -48 4 -54C2 -38 20 -34 20 -17Q20 0 0 0z"
    core = fill("M0 -3C-13 -3 -12 -16 1 -29C2 -20 11 -18 10 -11Q9 -3 0 -3z", "#ffe36a")
    return placed(solid(shape, ORANGE, core, shade=3, outline=3), x, y, scale, turn)


def eye(x, y, r=6):
    return group(
        fill(ellipse(x, y, r, r * 1.25), EYE),
        fill(circle(x - r * 0.3, y - r * 0.45, r * 0.4), WHITE),
        fill(circle(x + r * 0.35, y + r * 0.5, r * 0.2), WHITE),
    )


def laugh(x, y, r=9):
    mouth = f"M{x - r} {y}q{r} {r * 0.3} {2 * r} 0c0 {r * 1.7} {-2 * r} {r * 1.7} {-2 * r} 0z"
    tongue = fill(ellipse(x, y + r * 1.25, r * 0.7, r * 0.55), BLUSH)
    return solid(mouth, "#7a1f2e", tongue, shade=0, outline=2, edge=EYE)


def cheeks(spread, y, r=7):
    return mirrored(fill(ellipse(spread, y, r, r * 0.65), BLUSH, 0.85))
