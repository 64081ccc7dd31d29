"""The gloved hand that shows what to touch."""

from kit import (
    WHITE, Picture, circle, glint, ground_shadow, group, line, outline_of, placed, rounded_rect,
    solid,
)
from pictures.fruits import watermelon
from pictures.palette import BLUE, ORANGE

from .buttons import caption, rimmed

GLOVE_EDGE = outline_of("#e8e0f0")
GLOVE = (
    "M-27 -68a14 14 0 0 1 28 0v40c6 -9 21 -6 22 5c8 -7 20 -2 20 8c9 -4 18 2 18 12v20"
    "q0 24 -16 42h-62q-16 -10 -28 -28l-15 -21c-8 -14 8 -25 19 -14l14 16z"
)


def pointing_hand():
    """Points straight up, its fingertip at (-13, -82)."""
    creases = "M1 -28v22M23 -23v19M43 -15v14M-27 10q2 8 7 12"
    stitches = "M2 22l2 18M17 22v18M32 22l-2 18"
    return group(
        placed(ground_shadow(GLOVE, 0.16), 2, 4),
        solid(GLOVE, WHITE, line(stitches, GLOVE_EDGE, 3, 0.35), edge=GLOVE_EDGE),
        line(creases, GLOVE_EDGE, 3.5),
        solid(rounded_rect(14, 68, 80, 26, 12), BLUE, glint("M-16 63h24", 4), shade=5),
    )


def tap_to_eat():
    ripples = [line(circle(0, 0, r), WHITE, 3.5, opacity) for r, opacity in ((11, 1), (20, 0.7))]
    return group(
        placed(rimmed(410, 104, ORANGE), -2, -9),
        caption("Tap to eat!", -64, -10, 44, ORANGE),
        placed(watermelon(), 118, -16, 0.98),
        placed(ripples, 128, -14),
        placed(pointing_hand(), 160, 15, 0.48, -35),
    )


def assets():
    yield Picture("Indication_Hand.png", (170, 190), placed(pointing_hand(), -5, -1, 1, -30))
    yield Picture("tap_to_eat.png", (420, 130), tap_to_eat())
