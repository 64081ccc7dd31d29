"""What the foods have in common: thickness, bones, grain and the marks of the grill."""

from kit import (
    darker,
    ellipse,
    fill,
    glint,
    ground_shadow,
    group,
    lighter,
    line,
    mix,
    outline_of,
    placed,
    radial,
    solid,
)

from .geometry import bounds, extruded, moved, spans, strewn, trace
from .stages import BONE, Tone

SCORCH = Tone("#8a4526", "#8a4526", "#562214", "#1d1216")
CARAMEL = "#b4470f"
JUICE = "#ffe2a0"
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
    colour = stage.colour(BONE) if stage.heat else BONE.raw
    return solid(path, colour, *details, shade=4, edge=mix(outline_of(colour), CARAMEL, 0.25))


def knuckle(length):
    """The outline of a bone that runs right from the origin and ends in two knobs."""
    return _KNUCKLE.format(*(length - back for back in (24, 20, 2, 0, 6)))


def grain(face, mark, colour, spacing, width=2.5, opacity=0.5, seed=1):
    """A small stroke repeated all over a face, each a little askew."""
    spots = strewn(face, spacing, seed, margin=8)
    strokes = (moved(mark, x, y, rotate=angle / 6 - 30) for x, y, angle in spots)
    return line("".join(strokes), colour, width, opacity)


def browning(face, stage):
    """Soft caramel patches that deepen with the heat."""
    if not 0 < stage.heat < 3:
        return ""
    patch = radial((CARAMEL, 0.19 * stage.heat), (CARAMEL, 0))
    return group([fill(ellipse(x, y, 30, 19), patch) for x, y, _ in strewn(face, 44, 5, margin=4)])


def grill_marks(face, stage, angle=28, gap=38, width=10, bow=0):
    """Browning, and stripes that stop short of the edge; `bow` bends them over a round food."""
    if not stage.marks:
        return browning(face, stage)
    edge = trace(moved(face, rotate=-angle))
    left, _, right, _ = bounds(edge)
    count = round((right - left) / gap) - 1
    columns = ((left + right) / 2 + gap * (i - (count - 1) / 2) for i in range(count))
    stripes = "".join(
        f"M{x:.1f} {top + 13:.1f}Q{x + bow:.1f} {(top + bottom) / 2:.1f} {x:.1f} {bottom - 13:.1f}"
        for x in columns
        for top, bottom in spans(edge, x)
        if bottom - top > 34
    )
    scorch = stage.colour(SCORCH)
    marks = [
        line(stripes, scorch if stage.burnt else CARAMEL, width + 7, 0.35),
        placed(line(stripes, JUICE, width, 0 if stage.burnt else 0.5), 2.2, 1),
        line(stripes, scorch, width),
    ]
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
