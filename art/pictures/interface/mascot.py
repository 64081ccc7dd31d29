"""The little smiling grill, and its tools."""

from kit import (
    WHITE, circle, ellipse, fill, glint, group, line, mirrored, placed, polygon, rod, rounded_rect,
    solid,
)
from pictures.palette import BROWN, RED, STEEL, WOOD

from .trimmings import bold_flame, cheeks, eye, laugh

PIT = "#3a2230"
SAUSAGE = "#c9603a"


def sausage():
    marks = line("M-18 -7l-3 9M-5 -9l-3 10M8 -9l-3 10M21 -6l-3 9", BROWN, 3)
    shape = "M-34 -5Q0 -19 34 -5c12 6 6 22 -7 17Q0 2 -27 12c-13 5 -19 -11 -7 -17z"
    return solid(shape, SAUSAGE, marks, glint("M-33 1l6 -3", 3), shade=4, outline=3.5)


def _grip():
    return group(
        solid(rounded_rect(0, -10, 9, 90, 3), STEEL, shade=2, outline=3),
        solid(rounded_rect(0, 50, 18, 64, 9), WOOD, fill(circle(0, 70, 3), BROWN), shade=3),
    )


def spatula():
    blade = polygon([(-27, -112), (27, -112), (22, -56), (0, -44), (-22, -56)], 9)
    slots = line("M-12 -98l1 30M0 -98v32M12 -98l-1 30", "#6f6a80", 5)
    return _grip() + solid(blade, STEEL, slots, glint("M-20 -103l1 20", 3), shade=4)


def fork():
    """With a sausage on its prongs."""
    prongs = rod("M-12 -112v42q0 16 12 16t12 -16v-42", STEEL, 5, 3)
    return _grip() + prongs + placed(sausage(), 0, -90, 1.1)


def _arm(path, x, y):
    mitten = "M-9 9q-5 -3 -9 -10q0 -7 8 -3q-2 -14 9 -14q13 0 12 14q0 10 -4 13z"
    return rod(path, RED, 6, 3) + placed(solid(mitten, WHITE, shade=3, outline=3), x, y)


def little_grill(waving=False):
    """About 130 wide without its arms, from y -70 to 72."""
    bowl = "M-58 -14C-58 26 -32 48 0 48S58 26 58 -14z"
    face = [eye(-19, 13), eye(19, 13), cheeks(34, 23, 6.5), laugh(0, 23, 8.5)]
    bars = line("".join(f"M{x} -26l{x / 6} 22" for x in range(-36, 37, 12)), STEEL, 2.5)
    coals = fill(ellipse(0, -10, 38, 8), "#ff7a2a")
    arms = [
        placed(_arm("M52 10q22 0 26 -24", 79, -22), scale=(-1, 1)),
        _arm("M52 10q22 2 28 -14", 82, -12),
    ]
    return group(
        mirrored(rod("M24 40l12 25", STEEL, 7, 3)),
        arms if waving else "",
        solid(bowl, RED, glint("M-48 6q3 10 8 16", 4), face, shade=7, outline=3.5),
        solid(ellipse(0, -15, 61, 17), STEEL, shade=3, outline=3.5),
        solid(ellipse(0, -16, 51, 11), PIT, coals, bars, shade=0, outline=2),
        bold_flame(-27, -14, 0.62, -14),
        bold_flame(28, -14, 0.68, 14),
        bold_flame(0, -11, 1.08),
    )
