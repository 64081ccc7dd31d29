"""What the kitchen things are made of."""

from kit import darker, group, outline_of, placed, solid

CHINA = "#fffdf7"
LABEL = "#fff7e0"
GLASS = "#bfe9f5"
TEAL = "#35bfb0"
GOLD = "#ffc23a"


def slab(path, colour, thickness, *details, shade=0):
    """A flat thing with its edge showing below it."""
    edge = solid(path, darker(colour, 0.24), shade=0, edge=outline_of(colour))
    return group(placed(edge, 0, thickness), solid(path, colour, *details, shade=shade))
