"""Everything above the fence: sunshine, clouds, hills and bunting."""

from kit import (
    WHITE, circle, clipped, copies, darker, ellipse, fill, gradient, group, line, placed, polygon,
    radial, shaded, wedges,
)

from .stage import PARTY_COLOURS, WIDTH, band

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


def cloud():
    """A puffy cloud with a flat, shaded underside."""
    shape = "M-62 36c-30 0-28-42 4-42q6 0 12 2c4-40 74-42 86-6c40-12 64 46 22 46z"
    return shaded(shape, WHITE, "#e2f3fd", (-4, -8))


def clouds(*spots):
    """A cloud at every (x, y, scale)."""
    return copies(cloud(), *spots)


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


def bunting(top=20, sag=36):
    """Two swags of pennants across the screen."""
    span = WIDTH / 2
    swag = [line(f"M0 0q{span / 2} {2 * sag} {span} 0", WHITE, 3)]
    for i in range(8):
        along, colour = (i + 0.5) / 8, PARTY_COLOURS[i % 4]
        pennant = group(
            fill(polygon([(-22, 0), (22, 0), (0, 47)], 3), colour),
            fill("M12 0h9L0 45z", darker(colour), 0.35),
            fill(circle(-1, 15, 5), WHITE, 0.6),
        )
        tilt = sag * (1 - 2 * along) * 0.44
        swag.append(placed(pennant, along * span, 4 * sag * along * (1 - along), 1, tilt))
    return placed(swag, 0, top) + placed(swag, span, top)
