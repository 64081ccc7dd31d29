"""The game's name in plump letters drawn by hand, with a flame for the dot of the i."""

from kit import WHITE, darker, ellipse, fill, glint, group, lighter, line, outline_of, placed
from pictures.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW

from .trimmings import bold_flame

WEIGHT = 16
SPACING = 21

# The letter's middle line, standing on y = 0 from x = 0; its width, its glint and its colour.
LETTERS = (
    ("M50 -57C30 -76 0 -62 0 -32S30 10 50 -7", 48, "M0 -43q3 -13 14 -19", RED),
    ("M0 -36V0", 0, "M-2 -36v9", ORANGE),
    ("M0 -37V0M0 -20C2 -42 31 -43 31 -20V0", 31, "M-2 -37v9", YELLOW),
    (ellipse(17, -18.5, 17, 19) + "M35 -64V0", 35, "M-1 -25q2 -9 10 -13", GREEN),
    ("M0 -37V0M0 -18Q3 -39 22 -37", 18, "M-2 -37v9", TEAL),
    (ellipse(18, -18.5, 18, 19), 34, "M-1 -25q2 -9 10 -13", BLUE),
    ("M0 -37L16 0L32 -37", 30, "M-2 -37l3 8", PURPLE),
    (ellipse(17, -18.5, 17, 19) + "M35 -37V0", 36, "M-1 -25q2 -9 10 -13", PINK),
    ("M0 -64V-10Q0 0 7 0", 3, "M-2 -64v14", RED),
    ("M3 -18L37 -21C35 -52 0 -49 0 -20C0 3 22 7 34 1", 36, "M0 -29q2 -9 10 -14", ORANGE),
)


def _letter(path, shine, colour):
    return group(
        line(path, outline_of(colour), WEIGHT + 6),
        line(path, darker(colour), WEIGHT - 1),
        placed(line(path, lighter(colour, 0.08), WEIGHT - 5), -1, -1.7),
        glint(shine, 3.2, 0.75),
    )


def game_title():
    """About 470 by 112, on a gentle arch."""
    x = -(sum(width + SPACING for _, width, _, _ in LETTERS) - SPACING) / 2
    shadows, rims, letters = [], [], []
    for i, (path, width, shine, colour) in enumerate(LETTERS):
        lean = (x + width / 2) / 60 + (2.5 if i % 2 else -2.5)
        pose = (x, 24 + (x / 220) ** 2 * 8 + 3 * (i % 2), (1, 1.1), lean)
        shadows.append(placed(placed(line(path, darker(ORANGE, 0.7), WEIGHT + 17), 1, 4), *pose))
        rims.append(placed(fill(path, WHITE) + line(path, WHITE, WEIGHT + 17), *pose))
        letters.append(placed(_letter(path, shine, colour), *pose))
        x += width + SPACING
    backing = line("M-200 2H200", WHITE, 44)
    word = [group(shadows, opacity=0.45), backing, rims, letters, bold_flame(-156, -22, 0.66, 2)]
    return placed(word, -1, -0.5, 0.945)
