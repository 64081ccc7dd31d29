"""The serving scene's panel and tray, and the frame round the photo."""

from kit import (
    INK, WHITE, Picture, circle, darker, fill, glint, group, line, outline_of, placed, rounded_rect,
    solid, specks,
)
from pictures.palette import CORAL, PAPER, PINK, STEEL, WOOD, YELLOW

from .mascot import little_grill
from .trimmings import gold_star, hole, plump_heart

PHOTO = (1024, 768)
CARD_EDGE = "#d9cbc4"


def category_panel():
    """A wooden board with a hollow for each of its four buttons."""
    grain = "M-46 250q30 -6 56 0M-12 263q30 -5 56 -1M-64 -140q3 20 0 40M62 -20q-3 20 0 40"
    hollow = darker(WOOD, 0.2)
    return solid(
        rounded_rect(0, 0, 142, 556, 22),
        WOOD,
        line(grain, hollow, 2.5),
        [fill(rounded_rect(-3, y, 116, 114, 36), hollow, 0.7) for y in (-180, -60, 60, 180)],
        glint("M-61 -246q0 -21 20 -22"),
        [solid(circle(x, -256, 6), STEEL, shade=2, outline=2.5) for x in (-22, 22)],
    )


def item_tray():
    """Open on the left, where it comes out of the panel."""
    shape = "M-70 -248H34q20 0 20 20V228q0 20 -20 20H-70z"
    shade = fill(rounded_rect(-54, 0, 12, 500, 0), darker(WOOD), 0.2)
    return solid(shape, PAPER, shade, line(shape, WOOD, 10), shade=0, edge=outline_of(WOOD))


def sticky_tape(colour):
    """A spotted strip with torn ends."""
    strip = "M-72 -20H72" + "l-7 5l7 5" * 4 + "H-72" + "l7 -5l-7 -5" * 4 + "z"
    spots = [(x, 8 if i % 2 else -8) for i, x in enumerate(range(-51, 52, 17))]
    return solid(strip, colour, specks(spots, WHITE, 4.5, 0.85), shade=3, outline=3)


def photo_frame():
    window = hole(0, -6, 948, 680, 30)
    return group(
        placed(line(window, INK, 8, 0.18), 1, 2),
        fill(rounded_rect(0, 0, *PHOTO, 0) + window, WHITE),
        line(rounded_rect(0, 0, *PHOTO, 0), CARD_EDGE, 6),
        line(window, CARD_EDGE, 3),
        placed(sticky_tape(PINK), -438, -318, rotate=-38),
        placed(sticky_tape(YELLOW), 438, -318, rotate=38),
        placed(little_grill(waving=True), -412, 296, 0.95, -6),
        gold_star(456, 326, 42, 12),
        plump_heart(392, 352, 22, PINK, -14),
        plump_heart(482, 258, 18, CORAL, 14),
    )


def assets():
    yield Picture("button_grid.png", (146, 560), category_panel())
    yield Picture("grid.png", (112, 500), item_tray())
    yield Picture("whiteFrame.png", PHOTO, photo_frame())
