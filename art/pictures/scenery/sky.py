"""Everything above the fence: sunshine, clouds, hills and bunting."""

from kit import (
    WHITE, circle, clipped, copies, ellipse, fill, gradient, group, line, placed, radial, wedges,
)
from pictures.motifs import bunting, cloud

from .stage import WIDTH, band

SUNLIGHT = "#fff8c8"


def rays(count, reach, opacity, colour=SUNLIGHT):
    """Wedges of light round the origin that fade to nothing at `reach`."""
    light = radial((colour, opacity), (colour, opacity * 0.7), (colour, 0))
    return clipped(wedges(count, reach * 1.1), fill(circle(0, 0, reach), light))


def glow(reach, colour=SUNLIGHT):
    """A soft ball of light."""
    return fill(circle(0, 0, reach), radial((colour, 1), (colour, 0.6), (colour, 0.2), (colour, 0)))


def sky(horizon):
    """Blue, paling downwards, with the sun just beyond the upper left corner."""
    blue = fill(band(0, horizon + 140), gradient("#62c6f7", "#dcf6ff"))
    return blue + placed([rays(16, 760, 0.26), glow(250)], 10, -10)


def clouds(*spots):
    """A cloud at every (x, y, scale)."""
    return group(cloud(*spot) for spot in spots)


def birds():
    """Three far-off birds."""
    bird = line("M-13-3q8-6 13 3q5-9 13-3", WHITE, 3)
    return copies(bird, (0, 0), (34, -16, 0.75), (50, 10, 0.6))


def hills(horizon):
    """Two ranges, the far one hazy and dotted with copses."""
    far = "M0-20Q120-70 290-18T600-34T1024-30V160H0z"
    near = "M0 24Q170-76 380-1T760-26T1024-16V160H0z"
    copses = "".join(
        ellipse(x + dx, y + dy, r, r * 1.2)
        for x, y in ((452, -2), (640, -48), (706, -66))
        for dx, dy, r in ((0, 0, 11), (15, 4, 8))
    )
    ranges = [fill(far, "#c4ebc8"), fill(copses, "#a4dcb0"), fill(near, "#b2e29b")]
    return placed(ranges, 0, horizon)


def swags(top=20, sag=36):
    """Two strings of bunting across the screen."""
    return group(bunting(WIDTH * share, top, WIDTH / 2, sag, 8) for share in (0.25, 0.75))
