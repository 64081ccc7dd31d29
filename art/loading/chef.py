"""The little chef, in pieces that turn about their origins: hips, neck, hatband and shoulders."""

from kit import (
    WHITE, circle, darker, ellipse, glint, group, line, mirrored, placed, polygon, rod, solid,
)
from pictures.interface.mascot import fork, spatula
from pictures.interface.trimmings import EYE, cheeks, eye, gold_star, laugh
from pictures.palette import BLUE, BROWN, RED, YELLOW

from .atlas import Region

SKIN, HAIR, SEAM, PLEAT = "#f6bd8e", "#8a4a2a", "#7d7391", "#d9d6e6"


def _linen(path, *details):
    return solid(path, WHITE, *details, shade=5, edge=SEAM)


def _body():
    leg = rod("M24 0L30 50", BLUE, 32, 4)
    shoe = solid("M12 54q20-12 40 0q22 8 16 22H12q-6-10 0-22z", RED, glint("M44 60l10 5", 4))
    buttons = mirrored([solid(circle(19, y, 6), YELLOW, shade=2, outline=2.5) for y in (-58, -32)])
    tie = solid(polygon([(0, -96), (36, -88), (22, -66)], 6), RED, shade=3, outline=3.5)
    return group(
        mirrored(leg, shoe),
        _linen("M-44-116H44Q66-70 64 8Q0 28-64 8Q-66-70-44-116z", buttons),
        solid("M-46-120H46Q50-92 0-88Q-50-92-46-120z", RED, shade=4),
        mirrored(tie),
        solid(circle(0, -91, 10), RED, shade=3, outline=3.5),
    )


def _head(*eyes):
    ear = solid(circle(82, -58, 15), SKIN, line("M83-65q8 6 1 14", darker(SKIN, 0.3), 3), shade=3)
    face = "M-80-76C-80-160 80-160 80-76C88-22 48 2 0 2S-88-22-80-76z"
    fringe = (
        "M-82-66C-102-170 102-170 82-66Q66-80 62-106Q48-94 26-96Q34-104 32-112"
        "Q0-90-34-98Q-24-104-22-112Q-42-100-62-104Q-66-80-82-66z"
    )
    nose = line("M-6-48q6 6 12 0", darker(SKIN, 0.35), 3.5)
    return group(
        mirrored(ear),
        solid(face, SKIN, cheeks(54, -40, 15), eyes, nose, laugh(0, -36, 19), shade=5),
        solid(fringe, HAIR, shade=4, edge=darker(BROWN, 0.5)),
    )


def _hat():
    crown = (
        "M-60-24L-62-48C-112-52-104-124-50-114C-38-152 38-152 50-114"
        "C104-124 112-52 62-48L60-24z"
    )
    pleats = line("M-34-34q-2-24-12-40M0-38v-48M34-34q2-24 12-40", PLEAT, 5)
    band = "M-66-30Q0-48 66-30L70 4Q0-14-70 4z"
    return group(_linen(crown, pleats), _linen(band), gold_star(0, -22, 14))


def _arm(name, tool, side):
    """Raised, with a tool in its fist; `side` is 1 on the right of the screen, -1 on the left."""
    sleeve = "M0 0Q40 4 70-22"
    fingers = line("M84-42h11M85-33h11", darker(SKIN, 0.35), 2.5)
    arm = group(
        line(sleeve, SEAM, 40),
        line(sleeve, PLEAT, 32),
        placed(line(sleeve, WHITE, 25), -1, -3),
        placed(tool, 96, -82, 0.95, 15),
        solid(ellipse(82, -35, 19, 18), SKIN, fingers, shade=3),
    )
    return Region(name, (200, 240), placed(arm, scale=(side, 1)), (72 * side, -90))


BODY = Region("chef_body", (150, 210), _body(), (0, -22))
HEAD = Region("chef_head", (204, 164), _head(eye(-33, -66, 12), eye(33, -66, 12)), (0, -74))
WINKING = HEAD._replace(
    name="chef_winking", drawing=_head(eye(-33, -66, 12), line("M20-62q13-18 26 0", EYE, 6))
)
HAT = Region("chef_hat", (210, 160), _hat(), (0, -70))
ARMS = {-1: _arm("chef_spatula", spatula(), -1), 1: _arm("chef_fork", fork(), 1)}
