"""What the foods have in common: thickness, bones, grain and the marks of the grill."""

import math
from dataclasses import replace

from kit import (
    blob, darker, ellipse, fill, glint, ground_shadow, group, lighter, line, mix, outline_of,
    placed, radial, solid,
)

from .geometry import bounds, extruded, moved, spans, strewn, trace
from .stages import BONE, FAT, Tone

SCORCH = Tone("#8a4526", "#8a4526", "#62240f", "#1d1216")
CARAMEL = "#b4470f"
JUICE = "#ffe6ae"
_KNUCKLE = (
    "M0 -9L{0} -8C{1} -24 {3} -22 {3} -10C{3} -5 {2} -2 {4} 0"
    "C{2} 2 {3} 5 {3} 10C{3} 22 {1} 24 {0} 8L0 9z"
)


def shadow(path, drop=7):
    return placed(ground_shadow(path), 3, drop)


def slab(face, depth, side, top, *details, flank=()):
    """A thick cut with its shadow: `details` lie on the face and `flank` on the side."""
    body = extruded(face, depth)
    edge = outline_of(side)
    return group(
        shadow(body),
        solid(body, side, flank, edge=edge),
        solid(face, top, *details, shade=4, outline=3.5, edge=edge),
    )


def plump(path, colour, *details):
    """A rounded piece with its shadow."""
    return shadow(path) + solid(path, colour, *details, shade=11)


def lean(path, colour, *details):
    """A muscle set in the fat of a cut face."""
    return solid(path, colour, *details, shade=5, outline=2, edge=darker(colour, 0.25))


def bone(path, stage, *details):
    colour = replace(stage, marinade=stage.marinade / 4).colour(BONE)
    return solid(path, colour, *details, shade=4, edge=mix(outline_of(colour), CARAMEL, 0.25))


def knuckle(length):
    """The outline of a bone that runs right from the origin and ends in two knobs."""
    return _KNUCKLE.format(*(length - back for back in (24, 20, 2, 0, 6)))


def grain(face, mark, colour, spacing, width=2.5, opacity=0.5, seed=1):
    """A small stroke repeated all over a face, each a little askew."""
    spots = strewn(face, spacing, seed, margin=8)
    strokes = (moved(mark, x, y, rotate=angle / 6 - 30) for x, y, angle in spots)
    return line("".join(strokes), colour, width, opacity)


def marbling(face, stage, spacing=31):
    """Threads of fat that melt away as the meat cooks."""
    vein = "M-13 2C-6 -6 2 6 13 -2"
    return grain(face, vein, stage.colour(FAT), spacing, opacity=0.6 - 0.17 * stage.heat)


def browning(face, stage):
    """Caramel patches and beads of juice that come with the heat."""
    if not 0 < stage.heat < 3:
        return ""
    patch = radial((CARAMEL, 0.19 * stage.heat), (CARAMEL, 0))
    patches = [fill(ellipse(x, y, 30, 19), patch) for x, y, _ in strewn(face, 44, 5, margin=4)]
    return group(patches, grain(face, "M-2 0L2 -1", JUICE, 29, 3, 0.3 * stage.heat, seed=9))


def _stripe(x, top, bottom, width, bow):
    """One upright scorch mark: fullest in the middle, and never quite even."""
    length = bottom - top
    girth = width / 2 * min(1, 0.5 + length / 90)
    left, right = [], []
    for share, swell in ((0, 0.5), (0.12, 0.85), (0.37, 1.1), (0.63, 1.1), (0.88, 0.85), (1, 0.5)):
        middle = x + bow * length / 45 * share * (1 - share)
        half = girth * swell * (1 + 0.1 * math.sin(x + 9 * share))
        left.append((middle - half, top + length * share))
        right.append((middle + half, top + length * share))
    return blob(right + left[::-1])


def grill_marks(face, stage, angle=28, gap=38, width=11, bow=0):
    """Browning, and stripes that stop short of the edge; `bow` bends them over a round food."""
    if not stage.marks:
        return browning(face, stage)
    edge = trace(moved(face, rotate=-angle))
    left, _, right, _ = bounds(edge)
    count = round((right - left) / gap) - 1
    columns = ((left + right) / 2 + gap * (i - (count - 1) / 2) for i in range(count))
    stripes = "".join(
        _stripe(x - bow / 4, top + 10, bottom - 10, width, bow)
        for x in columns
        for top, bottom in spans(edge, x)
        if bottom - top > 34
    )
    scorch = stage.colour(SCORCH)
    halo = scorch if stage.burnt else CARAMEL
    marks = [line(stripes, halo, 12, 0.16), line(stripes, halo, 5, 0.45), fill(stripes, scorch)]
    return browning(face, stage) + placed(group(marks, opacity=stage.marks), rotate=angle)


def shine(path, stage, width=6):
    """Wet when raw, glossy when grilled, dull when burnt."""
    return glint(path, width, 0.16 if stage.burnt else 0.62)


def goose_bumps(face, colour):
    """The dimpled skin of poultry."""
    dimple = "M-2.5 0Q0 2.5 2.5 0"
    return grain(face, dimple, darker(colour, 0.35), 19, 2, 0.45) + grain(
        face, "M0 0L1 0", lighter(colour, 0.7), 23, 3, seed=7
    )
