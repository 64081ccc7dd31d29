"""The glass and the twelve drinks poured into it.

A drink is drunk by sliding its picture down behind a window the shape of the glass, so the liquid
fills its picture's whole height and the glass's base hides it as it leaves.
"""

from typing import NamedTuple

from kit import (
    WHITE, Picture, circle, clipped, copies, darker, ellipse, fill, glint, gradient, ground_shadow,
    group, lighter, line, placed, rounded_rect, scatter, specks,
)
from pictures import fruits

from .garnish import chocolate_piece, strawberry
from .parts import YELLOW, leaf, tube

GLASS_SIZE = (140, 300)
GLASS_EDGE = "#4c7f9c"
STRAW = "#ff6f91"

GLASS = "M-52 -76A52 8 0 0 1 52 -76L43 60Q42 70 0 70Q-42 70 -43 60z"
BASE = "M-43.6 52Q-40 62 0 62Q40 62 43.6 52L43 60Q42 70 0 70Q-42 70 -43 60z"
LIQUID = "M-50 -57H50L42.5 56Q40 64 0 64Q-40 64 -42.5 56z"


def _ice():
    cube = rounded_rect(0, 0, 26, 26, 6)
    block = [fill(cube, WHITE, 0.4), line(cube, WHITE, 2, 0.6), glint("M-7 2v-9h8", 3, 0.8)]
    return copies(block, (-17, -32, 1, -16), (19, -16, 0.95, 20))


def _fizz():
    places = enumerate(scatter(16, 0, 4, 38, 52, seed=2))
    rings = "".join(circle(x, y, 2 + i % 3 * 1.5) for i, (x, y) in places)
    return fill(rings, WHITE, 0.3) + line(rings, WHITE, 1.6, 0.8)


def _swirl():
    return line("".join(f"M-54 {y}q26 14 54 -4t54 -8" for y in (-20, 14, 48)), WHITE, 9, 0.4)


def _froth():
    return fill("M-56 -66H56V-38" + "a8 7 0 0 1 -14 0" * 8 + "z", "#fff8ec")


def _pips():
    return specks(scatter(22, 0, 6, 38, 50, seed=6), fruits.PIP, 1.6, 0.65)


def _mint():
    return copies(leaf(), (-24, 24, 0.8, 30), (28, 46, 0.7, -40))


def _small(fruit):
    return placed(fruit(), scale=0.54)


class Drink(NamedTuple):
    top: str
    bottom: str
    fruit: str
    extras: tuple


DRINKS = (
    Drink("#ffc23c", "#ff8a1e", fruits.orange_slice(21), (_ice,)),
    Drink("#ffb0cb", "#ff7aa5", strawberry(), (_swirl, _froth)),
    Drink("#fff7a0", "#ffe53d", fruits.orange_slice(21, YELLOW), (_fizz, _ice, _mint)),
    Drink("#dcb2fa", "#9050d8", _small(fruits.grapes), (_fizz,)),
    Drink("#ff9f98", "#ff5a6c", placed(fruits.watermelon(), scale=0.46), (_pips, _ice)),
    Drink("#c2ee6a", "#62bd3a", fruits.kiwi_slice(21), (_pips,)),
    Drink("#8fdcff", "#4f9af2", placed(fruits.blueberries(), scale=0.46), (_fizz, _ice)),
    Drink("#c58a5c", "#9a5c36", chocolate_piece(), (_swirl, _froth)),
    Drink("#ffe85a", "#ff6a48", placed(fruits.pineapple(), scale=0.62), (_ice,)),
    Drink("#d82a52", "#ff8c9c", _small(fruits.cherries), (_fizz,)),
    Drink("#fff0b4", "#ffdd78", _small(fruits.banana), (_swirl, _froth)),
    Drink("#f4f8a8", "#c6e260", _small(fruits.apple), (_fizz, _ice)),
)


def liquid(drink):
    surface = ellipse(0, -57, 50, 7)
    return group(
        clipped(
            LIQUID,
            fill(LIQUID, gradient(drink.top, drink.bottom)),
            fill("M36 -60H56V66H0Q30 62 31 44z", darker(drink.bottom, 0.5), 0.14),
            [extra() for extra in drink.extras],
            placed(drink.fruit, 0, 25, 1.1, -12),
        ),
        fill(surface, lighter(drink.top, 0.75 if _froth in drink.extras else 0.45)),
        line(ellipse(0, -57, 49, 6.2), WHITE, 1.5, 0.6),
    )


def _straw():
    path = "M4 52L22 -104L50 -120"
    stripes = "".join(f"M{18.4 - i * 2.07:.1f} {-101 + i * 18}l6.6 4" for i in range(9))
    return tube(path, STRAW, 8, 2.8) + line(stripes + "M33 -114l2 7M44 -120l2 7", WHITE, 3)


def glass_back():
    return clipped(GLASS, fill(GLASS, gradient("#f0fbff", "#c4e8f8")), _straw())


def glass_front():
    """With the straw's top, which must show even when the back of the glass is covered."""
    around_base = rounded_rect(0, 66, 140, 30, 0) + "M43 50H-43V60Q-42 70 0 70Q42 70 43 60z"
    return group(
        clipped(around_base, ground_shadow(ellipse(3, 68, 54, 9))),
        fill(GLASS, WHITE, 0.08),
        fill(BASE, "#dff3fc"),
        glint("M-39 -48l5 70M-33 34l.6 8", 6, 0.7),
        glint("M42 -46l-2 30", 3, 0.45),
        line(GLASS, GLASS_EDGE),
        clipped(rounded_rect(0, -108, 140, 80, 0), _straw()),
        line("M-52 -76A52 8 0 0 0 52 -76", GLASS_EDGE, 3),
    )


def served(drink):
    """The full glass with its fruit on the rim, 200 tall and centred."""
    fruit = placed(drink.fruit, -37, -80, 1.2, -12)
    return placed([glass_back(), liquid(drink), glass_front(), fruit], 3, 25)


def assets():
    yield Picture("juice_glass_back.png", GLASS_SIZE, glass_back())
    yield Picture("juice_glass_front.png", GLASS_SIZE, glass_front())
    yield Picture("juice_glass_black.png", GLASS_SIZE, fill(GLASS, "#000000"))
    yield Picture("splash_food4.png", (110, 200), placed(served(DRINKS[0]), scale=0.85))
    for number, drink in enumerate(DRINKS, 1):
        yield Picture(f"juice{number}.png", (140, 148), liquid(drink))
        yield Picture(f"juice_thumb{number}.png", (84, 124), placed(served(drink), 1, -1, 0.59))
