"""The three categories of piece: their pictures in every stage, their trays and their tabs."""

from dataclasses import dataclass

from kit import (
    CREAM, WHITE, Picture, copies, darker, ellipse, fill, glint, ground_shadow, group, lighter,
    line, placed, rounded_rect, solid, star,
)
from pictures.palette import YELLOW

from .fruit_pieces import FRUITS
from .meats import MEATS
from .piece import Stage
from .vegetables import VEGETABLES

TAB_SIZE = (300, 84)
# Where the pieces of a heap lie, from back to front: x, y, scale, turn.
HEAP = (
    (0, -46, 0.68, 8), (-48, -30, 0.7, -14), (48, -30, 0.7, 12), (0, -16, 0.7, 20),
    (-92, -10, 0.7, 10), (92, -10, 0.7, -12), (-116, 20, 0.7, -12), (116, 20, 0.7, 14),
    (-62, 26, 0.74, 6), (62, 26, 0.74, -8), (0, 12, 0.95, -4),
)  # fmt: skip


@dataclass(frozen=True)
class Category:
    word: str
    ingredients: tuple
    tray_colour: str
    tab_colour: str
    emblems: tuple  # the numbers of the three pieces that its tab shows


CATEGORIES = (
    Category("meat", MEATS, "#58b4f0", "#f8705c", (1, 8, 5)),
    Category("vegetable", VEGETABLES, "#e2a45e", "#5cc45a", (7, 1, 6)),
    Category("fruit", FRUITS, "#58d0b0", "#a982f0", (8, 2, 6)),
)


def tray(ingredient, colour):
    """A shallow dish; its front wall hides the foot of the heap."""
    piece = ingredient.at(Stage.RAW)
    well = fill(rounded_rect(0, 22, 316, 62, 31), darker(colour, 0.3))
    back = solid(rounded_rect(0, 22, 340, 82, 41), lighter(colour, 0.35), well, shade=0)
    lip = "M-170 24C-160 58-70 54 0 54C70 54 160 58 170 24"
    wall = lip + "C172 66 146 82 104 82H-104C-146 82-172 66-170 24z"
    dots = [fill(ellipse(x, 70, 5, 4), CREAM, 0.85) for x in range(-108, 109, 27)]
    front = solid(wall, colour, line(lip, lighter(colour, 0.5), 14), dots, shade=4)
    heap = copies(piece, *HEAP)
    return group(ground_shadow(ellipse(3, 76, 168, 13)), back, heap, front)


def tab(category, selected):
    """A pill showing three of the category's pieces; the selected one is bright and starred."""
    colour = category.tab_colour
    rim = rounded_rect(0, -2, 292, 76, 38)
    pill = rounded_rect(0, -2, 280, 64, 32)
    window = fill(rounded_rect(0, -2, 204, 56, 28), CREAM, 0.85 if selected else 0)
    face = colour if selected else lighter(colour, 0.62)
    button = solid(pill, face, window, glint("M-128-8q3-14 16-17", 4), edge=darker(colour, 0.4))
    pieces = [
        placed(category.ingredients[number - 1].at(Stage.RAW), x, -2, 0.52)
        for number, x in zip(category.emblems, (-66, 0, 66))
    ]
    stars = [solid(star(x, -1, 14, rounding=2), YELLOW, shade=2, outline=2.5) for x in (-120, 120)]
    return group(
        placed(ground_shadow(rim), 0, 5),
        fill(rim, YELLOW if selected else WHITE),
        button,
        pieces,
        stars if selected else "",
    )


def assets():
    for tab_number, category in enumerate(CATEGORIES, 1):
        yield Picture(f"label{tab_number}.png", TAB_SIZE, tab(category, selected=False))
        yield Picture(f"label{tab_number}_1.png", TAB_SIZE, tab(category, selected=True))
        for number, ingredient in enumerate(category.ingredients, 1):
            name = f"{category.word}{number}"
            yield Picture(f"{name}.png", (356, 180), tray(ingredient, category.tray_colour))
            for stage in Stage:
                piece = placed(ingredient.at(stage), scale=1.5)
                yield Picture(f"{name}_animation{stage.value}.png", (180, 170), piece)
    yield Picture("labe3_1.png", TAB_SIZE, placed(tab(CATEGORIES[-1], selected=True), scale=0.96))
