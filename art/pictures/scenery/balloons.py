"""Two bunches of balloons, tied at the bottom centre of their pictures."""

from kit import WHITE, Picture, fill, glint, group, line, placed, solid, star
from pictures.palette import CORAL, MINT, PURPLE, YELLOW

KNOT_Y = 128


def balloon(colour):
    """Hanging upwards from its neck."""
    skin = "M0 0C-18-4-36-26-36-50a36 38 0 0 1 72 0C36-26 18-4 0 0z"
    return group(
        fill("M0-4l7 11q-7 3-14 0z", colour),
        solid(skin, colour, fill(star(3, -44, 13, rounding=3), WHITE, 0.45), shade=7, outline=0),
        glint("M-25-56q2-14 14-20", 6, 0.7),
    )


def bunch(*balloons):
    """Balloons given as (x, y, lean, colour), their strings gathered in a bow."""
    strings = "".join(f"M{x} {y}Q{x * 0.3} {y + 50} 0 {KNOT_Y}" for x, y, _, _ in balloons)
    bow = line("M0 0c-22-20-26 8 0 0c22-20 26 8 0 0l-7 9M0 0l7 9", CORAL, 3.5)
    return group(
        line(strings, WHITE, 2.5),
        [placed(balloon(colour), x, y, 1, lean) for x, y, lean, colour in balloons],
        placed(bow, 0, KNOT_Y),
    )


def assets():
    leaning = bunch((26, -48, 2, PURPLE), (48, 6, 14, YELLOW), (18, 50, 2, CORAL))
    full = bunch((0, -48, 0, CORAL), (-42, -6, -18, YELLOW), (42, -4, 18, MINT), (0, 36, 2, PURPLE))
    yield Picture("BG_LevelSelection1.png", (200, 280), leaning)
    yield Picture("BG_LevelSelection2.png", (200, 280), full)
