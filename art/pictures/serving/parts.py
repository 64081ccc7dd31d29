"""Outlines, crockery and small touches that the side dishes, desserts and drinks share."""

import math

from kit import (
    WHITE, circle, darker, ellipse, fill, glint, ground_shadow, group, lighter, line, outline_of,
    placed, scatter, solid,
)
from pictures import fruits

RED = "#f2503f"
ORANGE = "#ff9a2e"
YELLOW = "#ffd34a"
GREEN = "#62c24a"
MINT = "#5fd0a0"
BLUE = "#4db6ee"
VIOLET = "#a887f5"
PINK = "#ff9cc0"
CHINA = "#f4f8ff"
WHIPPED = "#fff6e6"
CRUST = "#e59a42"
SPONGE = "#ffd98a"
CHOCOLATE = "#7d4429"
HERB = "#3f9e3c"


def drum(top, bottom, top_rx, bottom_rx, tilt=0.3):
    """The side of an upright round thing; its ends are ellipses `tilt` as deep as wide."""
    return (
        f"M{-top_rx} {top}A{top_rx} {top_rx * tilt:.2f} 0 0 1 {top_rx} {top}L{bottom_rx} {bottom}"
        f"A{bottom_rx} {bottom_rx * tilt:.2f} 0 0 1 {-bottom_rx} {bottom}z"
    )


def heap(rows, step):
    """Where pieces lie in a pile, given (y, count) rows from the top, as places for `copies`."""
    places = [((i - (count - 1) / 2) * step, y) for y, count in rows for i in range(count)]
    return [
        (x + 1.5 * math.sin(n * 5), y + 2 * math.cos(n * 2.3), 1, n * 137)
        for n, (x, y) in enumerate(places)
    ]


def shadow(rx, y=54, ry=8):
    return ground_shadow(ellipse(2, y, rx, ry))


def tube(path, colour, width, outline=3.5):
    """A round strand along the path, lit from the upper left."""
    return group(
        line(path, outline_of(colour), width + 2 * outline),
        line(path, darker(colour), width),
        placed(line(path, colour, width * 0.7), -width * 0.08, -width * 0.12),
        placed(line(path, lighter(colour, 0.3), width * 0.25), -width * 0.12, -width * 0.2),
    )


def bead(x, y, r, colour):
    """A small shiny ball: a pea, a berry, a sweet."""
    shine = fill(circle(x - r * 0.35, y - r * 0.38, r * 0.24), WHITE, 0.75)
    return solid(circle(x, y, r), colour, shine, shade=r * 0.3, outline=min(3, 1 + r / 5))


def flecks(points, *colours, length=5, width=3):
    """Short dashes lying every which way: herbs, sprinkles, shreds."""
    dash = f"M{-length / 2} 0h{length}"
    return group(
        placed(line(dash, colours[i % len(colours)], width), x, y, rotate=i * 67 + 20)
        for i, (x, y) in enumerate(points)
    )


def sprinkles(points):
    return flecks(points, WHITE, YELLOW, MINT, VIOLET, BLUE, width=3.6)


def herbs(count, x, y, rx, ry):
    return flecks(scatter(count, x, y, rx, ry, seed=count), HERB, length=2.5, width=2.8)


def leaf():
    """Grows upwards from the origin."""
    return fruits.leaf(0, 0, 26, -90)


def butter():
    """A pat, just beginning to melt."""
    return group(
        solid("M-14 -4L2 -10L15 -4V4L-1 11L-14 4z", "#ffd94f", shade=3, outline=2.5),
        fill("M-12 -4L2 -9L13 -4L-1 2z", "#fff3ae"),
    )


def whipped_cream():
    """A piped swirl standing on the origin."""
    swirl = "M-17 3C-26 -2 -22 -11 -15 -12C-17 -20 -9 -23 -5 -24Q1 -26 0 -32Q13 -28 12 -19"
    folds = line("M-15 -12Q-2 -6 14 -13M-5 -23Q2 -18 11 -20", "#dfc3ad", 2.2)
    skirt = "Q18 -17 16 -11C25 -9 25 0 17 3Q0 9 -17 3z"
    return solid(swirl + skirt, WHIPPED, folds, shade=3, outline=3)


def plate(colour, y=38, ry=20):
    well = line(ellipse(0, y - 1, 57, ry - 6), lighter(colour, 0.6), 2.5)
    return group(shadow(67, y + 6, ry - 2), solid(ellipse(0, y, 70, ry), colour, well, shade=4))


def bowl(colour, food, *pattern, rim=6, rx=62):
    """A footed bowl with the food heaped in it and a pattern on its side."""
    lip = f"M{-rx} {rim}A{rx} 14 0 0 0 {rx} {rim}"
    side = f"{lip}C{rx} 38 {rx * 0.6} 53 0 53C{-rx * 0.6} 53 {-rx} 38 {-rx} {rim}z"
    shine = glint(f"M{10 - rx} {rim + 17}q4 10 12 15", 4.5)
    return group(
        shadow(rx - 12, 56, 7),
        solid(drum(46, 54, 25, 28, 0.18), darker(colour, 0.12), shade=3),
        solid(ellipse(0, rim, rx, 14), darker(colour, 0.25)),
        food,
        solid(side, colour, line(lip, lighter(colour, 0.55), 13), *pattern, shine, shade=7),
    )
