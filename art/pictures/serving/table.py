"""The buttons that choose a course, and the bite that is taken out of the meal."""

from kit import Picture, fill, group, placed, puffy, ring_of
from pictures import fruits
from pictures.interface.buttons import rimmed

from . import cakes, drinks, snacks
from .parts import BLUE, MINT, VIOLET, YELLOW


def _fruit_medley():
    return group(
        placed(fruits.grapes(), 22, -18, 0.72, 20),
        placed(fruits.apple(), -22, -12, 0.7, -8),
        placed(fruits.watermelon(), 0, 23, 0.82),
    )


def _category_button(colour, symbol, scale):
    return placed(rimmed(132, 132, colour, corner=38), 0, -1), placed(symbol, 0, -2, scale)


def assets():
    categories = {
        "side_dish": (BLUE, snacks.fries(), 0.8),
        "juice": (VIOLET, drinks.served(drinks.DRINKS[0]), 0.54),
        "dessert": (YELLOW, cakes.cupcake(), 0.8),
        "fruit": (MINT, _fruit_medley(), 0.92),
    }
    for name, look in categories.items():
        yield Picture(f"{name}.png", (150, 150), _category_button(*look))
    yield Picture("eating.png", (100, 100), fill(puffy(ring_of(10, 0, 0, 39), 0.54), "#000000"))
