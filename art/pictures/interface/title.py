"""The title board with its ribbons, and the name plates of the two modes."""

from kit import (
    Picture, circle, darker, glint, ground_shadow, group, lighter, line, mirrored, placed, polygon,
    solid,
)
from pictures.palette import BLUE, BROWN, GREEN, PURPLE, RED, STEEL, WOOD

from .buttons import caption
from .lettering import game_title
from .mascot import fork, little_grill, spatula
from .trimmings import gold_star

BOARD = (630, 370)
BOARD_OUTLINE = (
    "M-232 -96Q0 -152 232 -96Q272 -86 274 -46V72Q272 110 232 120Q0 172 -232 120"
    "Q-272 110 -274 72V-46Q-272 -86 -232 -96z"
)


def ribbon(words, colour, height, words_size):
    """Arched, 290 long, with forked tails."""
    top, half = 2 - height / 2, height / 2
    tail = polygon([(108, top + 8), (145, top + 10), (135, 7), (145, half + 7), (108, half + 5)], 3)
    band = f"M-122 {top}q122 -14 244 0v{height - 2}q-122 -14 -244 0z"
    return group(
        mirrored(solid(tail, darker(colour, 0.14), shade=3, outline=3.5)),
        solid(band, colour, glint(f"M-114 {top + 6}q10 -1 20 -2", 3), shade=4, outline=3.5),
        caption(words, 0, -4, words_size, colour),
    )


def _planks():
    seams = "M-280 -52q280 -22 560 0M-280 12h560M-280 76q280 22 560 0"
    grain = (
        "M84 -92q40 -6 70 4M110 -80q40 -2 80 8M-240 -24q30 -8 60 -4M190 44q30 6 60 -2"
        "M-110 122q50 12 110 8M40 122q50 2 90 -8M-250 48q40 6 70 0M-120 62q40 8 80 4"
    )
    return group(
        placed(line(seams, lighter(WOOD, 0.4), 3), y=3),
        line(seams, darker(WOOD, 0.35), 3.5),
        line(grain, darker(WOOD, 0.2), 2.5),
    )


def title_board():
    nail = solid(circle(0, 0, 6), STEEL, shade=2, outline=2.5)
    return group(
        placed(spatula(), -249, -23, 0.95, -21),
        placed(fork(), 238, -26, 0.93, 21),
        placed(ground_shadow(BOARD_OUTLINE), 3, 8),
        solid(BOARD_OUTLINE, lighter(BROWN, 0.12), shade=5, outline=5),
        placed(solid(BOARD_OUTLINE, WOOD, _planks(), shade=8), 0, 1, (0.955, 0.91)),
        mirrored(placed(nail, 238, -66)),
        placed(nail, 238, 84),
        gold_star(150, -104, 25, 10),
        placed(little_grill(waving=True), -192, 112, 0.92, -5),
        gold_star(104, -96, 14, -14),
        gold_star(222, 128, 22, 14),
        gold_star(176, 146, 13, -12),
    )


def welcome():
    return placed(ribbon("Welcome to", BLUE, 40, 31), y=-0.5)


def invitation():
    return placed(ribbon("Let’s cook!", GREEN, 40, 31), y=-0.5)


def assets():
    yield Picture("title1.png", BOARD, title_board())
    yield Picture("title2.png", (480, 120), game_title())
    yield Picture("title3.png", (300, 60), welcome())
    yield Picture("title4.png", (300, 60), invitation())
    # High in its picture: it signs the photo, and must leave the meal in view.
    yield Picture("loading_title.png", (680, 500), placed(game_title(), 0, -160, 1.4))
    # Off their pictures' centres, so as to lie squarely on the platters' rims, clear of the food.
    yield Picture("BT_Level_1_1.png", (330, 140), placed(ribbon("Skewers", RED, 66, 50), 11, 24))
    yield Picture("BT_Level_2_2.png", (380, 140), placed(ribbon("Meals", PURPLE, 66, 54), -38, 24))
