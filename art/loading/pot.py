"""The magic pot, its faces, and its fire, splashes and steam. Each turns about its origin."""

from kit import (
    CREAM, WHITE, circle, clipped, copies, darker, ellipse, fill, glint, ground_shadow, group,
    lighter, line, mirrored, placed, puffy, ring_of, rod, rounded_rect, scatter, solid,
)
from pictures.interface.trimmings import EYE, bold_flame, cheeks, eye, gold_star, laugh
from pictures.palette import BROWN, ORANGE, RED, TEAL, WOOD, YELLOW

from .atlas import Region

RIM_HEIGHT = 190
ENAMEL, SOUP, MIST = TEAL, ORANGE, "#a9c6dd"
OPENING = ellipse(0, -RIM_HEIGHT, 152, 29)


def _rim():
    ring = ellipse(0, -RIM_HEIGHT, 162, 37)
    return rod(ring, CREAM, 15, 4) + placed(line(ring, darker(CREAM, 0.12), 5), 0, 4.5)


def _inside():
    top = 12 - RIM_HEIGHT
    bubbles = [
        solid(circle(x, y, 5 + i % 3 * 2), YELLOW, shade=2, outline=2, edge=darker(SOUP))
        for i, (x, y) in enumerate(scatter(8, 0, top - 4, 125, 13, seed=2))
    ]
    soup = solid(ellipse(0, top, 150, 28), SOUP, bubbles, shade=0, outline=3)
    return group(solid(OPENING, darker(ENAMEL, 0.45), soup, shade=0), _rim())


def _front():
    """Everything below the opening, so that things can sink behind it."""
    belly = "M-162-190C-200-110-186-2-84 0Q0 8 84 0C186-2 200-110 162-190A162 37 0 0 1-162-190z"
    handle = rod("M170-160C232-182 240-106 178-110", RED, 15, 4) + glint("M192-166q12-1 19 5", 4)
    places = ((132, -128, 10), (126, -38, 12), (76, -14, 8))
    spots = mirrored([fill(circle(*place), CREAM, 0.9) for place in places])
    return group(
        mirrored(handle),
        solid(belly, ENAMEL, spots, glint("M-156-100q0 20 8 36", 8), shade=14, outline=5),
        clipped(rounded_rect(0, 30 - RIM_HEIGHT, 400, 64, 0), _rim()),
    )


def _lid():
    dome = "M-160-6C-140-92 140-92 160-6Q0 50-160-6z"
    spots = [fill(ellipse(x, y, 12, 9), CREAM, 0.9) for x, y in ((-48, -14), (40, -8), (104, -24))]
    return group(
        solid(ellipse(0, 0, 174, 42), CREAM, shade=7, outline=5),
        solid(dome, ENAMEL, spots, glint("M-124-26q22-24 62-32", 8), shade=10, outline=5),
        solid(rounded_rect(0, -66, 26, 26, 8), darker(RED), shade=0),
        solid(ellipse(0, -86, 32, 21), RED, glint("M-19-89q4-8 14-9")),
    )


def _logs():
    log = solid(
        rounded_rect(0, 0, 200, 42, 21),
        lighter(BROWN, 0.15),
        line("M-70-7h50M0 6h46M-50 9h26", BROWN, 3),
        solid(ellipse(82, 0, 18, 21), lighter(WOOD, 0.4), line(ellipse(82, 0, 8, 10), WOOD, 3)),
    )
    return ground_shadow(ellipse(4, 26, 206, 20), 0.14) + mirrored(placed(log, 84, 4, rotate=9))


def _face(name, *features):
    return Region(name, (220, 110), group(cheeks(80, 16, 21), features), (0, 6))


def _splash():
    tear = "M0 22C-6 8-13 0-13-9a13 13 0 0 1 26 0C13 0 6 8 0 22z"
    drop = solid(tear, SOUP, glint("M-6-8q0-6 5-7", 3), shade=3, outline=3)
    return mirrored(copies(drop, (44, -96, 1.1, 20), (92, -66, 1, 44), (118, -22, 0.75, 66)))


def _steam():
    puff = puffy(ring_of(7, 0, 0, 38, 28))
    return solid(puff, WHITE, line("M-14 6q-6-16 10-18q14 0 12 12", MIST, 3), shade=3, edge=MIST)


OPEN_EYES = group(eye(-50, -14, 16), eye(50, -14, 16))
SMILING_EYES = mirrored(line("M32-8q18-30 36 0", EYE, 8))
SCREWED_EYES = mirrored(line("M66-30L36-14L66-2", EYE, 8))

INSIDE = Region("pot_inside", (360, 110), _inside(), (0, -RIM_HEIGHT))
FRONT = Region("pot_front", (480, 220), _front(), (0, -96))
LID = Region("lid", (360, 164), _lid(), (0, -32))
LOGS = Region("logs", (430, 90), _logs(), (0, 6))
FLAME = Region("flame", (76, 100), bold_flame(0, 0, 1.6), (0, -44))
SPLASH = Region("splash", (290, 130), _splash(), (0, -66))
STEAM = Region("steam", (110, 90), _steam())
STAR = Region("star", (64, 64), gold_star(0, 0, 30))

EAGER = _face("face_eager", OPEN_EYES, laugh(0, 10, 22))
DELIGHTED = _face("face_delighted", SMILING_EYES, laugh(0, 6, 28))
SURPRISED = _face("face_surprised", OPEN_EYES, fill(ellipse(0, 26, 13, 16), EYE))
STRAINING = _face("face_straining", SCREWED_EYES, line("M-27 24q9-12 18 0t18 0t18 0", EYE, 6))
