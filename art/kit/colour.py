"""Colours are "#rrggbb" strings."""

WHITE = "#ffffff"
CREAM = "#fffaee"
INK = "#2a1420"
_PLUM = "#3a1424"


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, amount):
    """The colour `amount` of the way from `a` to `b`."""
    blend = (round(x + (y - x) * amount) for x, y in zip(_channels(a), _channels(b)))
    return "#" + "".join(f"{channel:02x}" for channel in blend)


def lighter(colour, amount=0.2):
    """Towards warm sunlight."""
    return mix(colour, CREAM, amount)


def darker(colour, amount=0.19):
    """Towards plum, so that shade stays warm and never turns grey."""
    return mix(colour, _PLUM, amount)


def outline_of(colour):
    return darker(colour, 0.58)
