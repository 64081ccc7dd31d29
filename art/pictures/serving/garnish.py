"""Small things that top a dessert or float in a drink."""

from kit import copies, fill, lighter, placed, ring_of, rounded_rect, solid, star
from pictures import fruits

from .parts import CHOCOLATE, bead, tube

BERRY_RED = "#f23a4c"


def cherry():
    return tube("M1 -9Q2 -20 11 -24", "#6aa843", 1.6, 1.2) + bead(0, 0, 11, BERRY_RED)


def strawberry():
    return placed(fruits.strawberry(), scale=0.6)


def blueberry():
    return bead(0, 0, 8, fruits.BLUEBERRY) + fill(star(1.5, 1.5, 3.4), "#2f3486")


def chocolate_piece():
    square = solid(rounded_rect(0, 0, 11, 11, 2), lighter(CHOCOLATE, 0.18), shade=1.5, outline=1.2)
    squares = copies(square, *ring_of(4, 0, 0, 10.5, start=45))
    return solid(rounded_rect(0, 0, 34, 34, 4), CHOCOLATE, squares, shade=0, outline=3)
