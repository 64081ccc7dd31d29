"""What the kitchen things are made of, and the small strokes they share."""

from kit import circle, darker, fill, group, line, outline_of, placed, solid

STEEL = "#c3cdd9"
ENAMEL = "#ee4438"
CHINA = "#fffdf7"
LABEL = "#fff7e0"
GLASS = "#bfe9f5"
LEAF = "#4cb84a"
TEAL = "#35bfb0"
GOLD = "#ffc23a"


def rod(path, colour, width, edge=None):
    """An outlined stroke: a bar, a handle, a ring."""
    return line(path, edge or outline_of(colour), width + 5) + line(path, colour, width)


def specks(points, r, colour, opacity=1):
    """A round dot at every point."""
    return fill("".join(circle(x, y, r) for x, y in points), colour, opacity)


def slab(path, colour, thickness, *details, shade=0):
    """A flat thing with its edge showing below it."""
    edge = solid(path, darker(colour, 0.24), shade=0, edge=outline_of(colour))
    return group(placed(edge, 0, thickness), solid(path, colour, *details, shade=shade))


def mirrored(drawing):
    """A drawing and its twin across the upright axis."""
    return group(drawing, placed(drawing, scale=(-1, 1)))
