"""Small drawings that several subjects use. Those with no place given are round the origin."""

import math
from itertools import cycle

from kit import (
    WHITE, circle, darker, ellipse, fill, glint, gradient, group, line, placed, polygon, ring_of,
    shaded, solid, specks, star,
)

from .palette import LEAF, PARTY, POLLEN, TOMATO

TONGUE_OF_FIRE = (
    "M0 14c-24 0-26-26-12-42c2 8 6 10 8 10c-4-18 4-32 14-40c-2 20 16 28 16 50c0 14-12 22-26 22z"
)


def cloud(x, y, scale=1, opacity=1):
    """Puffy, with a flat, shaded underside; 170 wide."""
    shape = "M-62 36c-30 0-28-42 4-42q6 0 12 2c4-40 74-42 86-6c40-12 64 46 22 46z"
    return placed(group(shaded(shape, WHITE, "#e2f3fd", (-4, -8)), opacity=opacity), x, y, scale)


def _pennant(colour):
    return group(
        fill(polygon([(-22, 0), (22, 0), (0, 47)], 3), colour),
        fill("M12 0h9L0 45z", darker(colour), 0.35),
        fill(circle(-1, 15, 5), WHITE, 0.6),
    )


def bunting(x, y, width, sag, count, size=44):
    """A string of pennants, each `size` wide, centred on x and with its ends at height y."""
    swag = [line(f"M{-width / 2} 0q{width / 2} {2 * sag} {width} 0", WHITE, 3)]
    for i, colour in zip(range(count), cycle(PARTY)):
        along = (2 * i + 1) / count - 1
        drop, tilt = sag * (1 - along**2), math.degrees(math.atan(-4 * sag * along / width))
        swag.append(placed(_pennant(colour), along * width / 2, drop, size / 44, tilt))
    return placed(swag, x, y)


def blossom(colour=WHITE):
    """A five-petalled flower head of radius 16."""
    return specks(ring_of(5, 0, 0, 9.5), colour, 6.5) + fill(circle(0, 0, 5.5), POLLEN)


def flame():
    """One tongue of fire with its yellow heart."""
    outer = fill(TONGUE_OF_FIRE, gradient("#ff6a1e", "#ffa226"))
    return outer + placed(fill(TONGUE_OF_FIRE, "#ffe066"), 0, 5, 0.56)


def tomato():
    leaves = solid(star(0, 0, 14, inner=0.4, rounding=2), LEAF, shade=0, outline=2)
    return group(
        solid(ellipse(0, 2, 22, 19), TOMATO, shade=4, outline=3.2),
        placed(leaves, 0, -14, (1, 0.65)),
        glint("M-15 1q1-5 4-7", 3),
    )


def garlic_bulb():
    bulb = "M-4-24h8q0 10 9 16c16 10 11 29-6 29h-14c-17 0-22-19-6-29q9-6 9-16z"
    cloves = line("M-2-10q-16 18-6 30M2-10q16 18 6 30M0-2v22", "#c9a3c8", 2)
    return solid(bulb, "#fffaf2", cloves, shade=4, outline=2.5)


def smouldering(drawing):
    """With an edge of embers, which shows a burnt thing against the dark coals."""
    edge = (
        '<filter id="embers" color-interpolation-filters="sRGB">'
        '<feComponentTransfer><feFuncA type="discrete" tableValues="0 1"/></feComponentTransfer>'
        '<feGaussianBlur stdDeviation="2.4"/>'
        '<feColorMatrix values="0 0 0 0 1 0 0 0 0 0.5 0 0 0 0 0.14 0 0 0 6 0"/></filter>'
    )
    return f'{edge}<g filter="url(#embers)">{drawing}</g>{drawing}'
