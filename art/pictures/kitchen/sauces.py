"""The marinade and the ketchup: their bottles and what comes out of them."""

from kit import (
    Picture, circle, darker, ellipse, fill, glint, gradient, ground_shadow, group, lighter, line,
    placed, rounded_rect, solid,
)
from pictures.motifs import flame, tomato

from .materials import CHINA, GLASS, GOLD, LABEL

MARINADE = "#a8431e"
KETCHUP = "#e8302a"
MOUTH_X = 13


def ribs(count, y, height, colour):
    """The grip on a screw cap."""
    path = "".join(f"M{(i - (count - 1) / 2) * 9} {y}v{height}" for i in range(count))
    return line(path, darker(colour, 0.25), 2.5)


def marinade_bottle(is_open):
    """A long-necked bottle with a finger loop and a flame on its label."""
    body = "M-16-108v36C-16-40-48-36-48 4v102q0 20 20 20h56q20 0 20-20V4C48-36 16-40 16-72v-36z"
    loop = "M-14-78C-66-96-78-34-42-14"
    sauce = solid("M-60-66q60 10 120 0V132H-60z", MARINADE, shade=0, outline=0)
    shade = fill("M10-70Q36-30 38 4v100q0 14-16 14H-50v20H60V-70z", darker(MARINADE, 0.5), 0.4)
    label = solid("M-52 14q52 14 104 0v84q-52 14-104 0z", LABEL, shade=0, outline=3)
    bands = line("M-52 22q52 14 104 0M-52 90q52 14 104 0", GOLD, 7)
    spout = group(
        solid(rounded_rect(0, -113, 30, 26, 4), GLASS, shade=4),
        solid(ellipse(0, -125, 19, 7), GLASS, fill(ellipse(0, -125, 13, 4), MARINADE), shade=0),
    )
    cap = solid(rounded_rect(0, -115, 44, 34, 8), GOLD, ribs(4, -124, 18, GOLD), shade=4)
    bottle = group(
        "" if is_open else ground_shadow(ellipse(-2, 123, 52, 10)),
        line(loop, "#726d79", 15) + line(loop, GLASS, 8),
        solid(body, GLASS, sauce, label, bands, shade, edge=darker(MARINADE, 0.6)),
        placed(flame(), -3, 78, 0.72),
        glint("M-16-38q-16 14-19 38", 6),
        spout if is_open else cap,
        solid(rounded_rect(0, -97, 44, 11, 5), GOLD, shade=3, outline=3),
    )
    return placed(bottle, MOUTH_X)


def stream(sway):
    """A falling ribbon of marinade that splashes; `sway` is 1 or -1."""
    ribbon = (
        f"M-9-73h18C{7 + 5 * sway}-30 {4 - 5 * sway} 10 5 52q1 9 9 11q7 8-14 9q-21-1-14-9"
        f"q8-2 9-11C{-4 - 5 * sway} 10 {-7 + 5 * sway}-30-9-73z"
    )
    shine = glint(f"M-2 {-42 + 22 * sway}v20M-1 {18 + 16 * sway}v12", 2.5)
    drop = solid("M0-7q8 11 0 11t0-11z", MARINADE, shade=0, outline=1.5)
    return group(
        solid(ribbon, MARINADE, shine, shade=3, outline=2.5),
        placed(drop, 13 * sway, 38, 1, 200 * sway),
        placed(drop, -13 * sway, 51, 0.8, 150 * sway),
    )


def squeeze_bottle(is_open):
    """A soft red bottle; its nozzle wears a little hat when shut."""
    body = "M-26-66q-14 6-14 28q7 66 0 146q0 22 20 22h40q20 0 20-22q-7-80 0-146q0-22-14-28z"
    hat = group(
        line("M6-124C34-126 36-96 24-84", "#c98a22", 4),
        solid(rounded_rect(0, -126, 20, 23, 7), GOLD, shade=3, outline=3),
    )
    drop = solid(circle(0, -132, 6), KETCHUP, shade=2, outline=2)
    return group(
        "" if is_open else ground_shadow(ellipse(1, 129, 43, 10)),
        solid(body, KETCHUP, shade=10),
        glint("M-27-40q3 14 3 30M-26 84v20", 6, 0.5),
        solid(ellipse(0, 36, 30, 36), LABEL, shade=3, outline=3),
        placed(tomato(), 0, 36),
        solid("M-15-86l10-44h10l10 44z", CHINA, shade=4, outline=3.5),
        solid(rounded_rect(0, -76, 60, 26, 7), GOLD, ribs(5, -82, 12, GOLD), shade=4),
        drop if is_open else hat,
    )


def dab():
    """Barely shaded: dabs are laid over one another, and a highlight would show as ribs."""
    return fill(circle(0, 0, 7), gradient(lighter(KETCHUP, 0.08), KETCHUP, darker(KETCHUP, 0.06)))


def assets():
    yield Picture("sauce_bottle.png", (130, 270), marinade_bottle(is_open=False))
    yield Picture("sauce_bottle1.png", (130, 270), marinade_bottle(is_open=True))
    yield Picture("sauce_animation1.png", (40, 150), stream(1))
    yield Picture("sauce_animation2.png", (40, 150), stream(-1))
    yield Picture("decoration_sauce1.png", (90, 280), squeeze_bottle(is_open=False))
    yield Picture("decoration_sauce.png", (90, 280), squeeze_bottle(is_open=True))
    yield Picture("0.png", (18, 18), dab())
