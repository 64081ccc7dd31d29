"""What particles look like. Each brings its own colours, so emitters never tint."""

from kit import (
    WHITE, Picture, circle, ellipse, fill, glint, heart, lighter, line, placed, polygon, radial,
    ring_of, rounded_rect, solid, star,
)
from pictures.motifs import flame
from pictures.palette import BLUE, CORAL, MINT, PINK, PURPLE, YELLOW

SIZE = (64, 64)
AMBER, CANDLE = "#ffb814", "#fff3a0"
SALT_SHADE, PEPPERCORN, CRUST = "#93a9c4", "#47302a", "#e0a058"
ONION_SKIN, ONION_FLESH = "#a8478f", "#fbe3f4"


def sparking_flame():
    return [placed(flame(), -1, 18, 0.8), fill(circle(-14, -20, 2) + circle(20, -24, 1.5), YELLOW)]


def salt():
    crystal = solid(rounded_rect(0, 0, 20, 20, 5), WHITE, shade=0, edge=SALT_SHADE)
    return [placed(crystal, -14, -12, 1.1, 20), placed(crystal, 16, 15, 0.85, -15)]


def pepper():
    fleck = polygon([(-13, -6), (2, -13), (13, -2), (7, 12), (-9, 10)], 4)
    grain = solid(fleck, PEPPERCORN, glint("M-6-4L1-7", 3, 0.4), shade=3, outline=3)
    return [placed(grain, -13, 12, 1.1), placed(grain, 16, -15, 0.8, 70)]


def onion_ring():
    ring = ellipse(0, 0, 24, 18)
    return [line(ring, ONION_SKIN, 12), line(ellipse(0, 0, 23, 17), ONION_FLESH, 6)]


def cheese_shred():
    curl = "M-26 10Q-4-22 26-8Q30-1 23 2Q0-6-17 16Q-26 19-26 10z"
    return solid(curl, YELLOW, glint("M-16 3Q-6-7 6-7", 3), shade=3, outline=3)


def crumb():
    lump = polygon([(-25, -8), (-8, -25), (6, -17), (24, -14), (25, 10), (5, 26), (-18, 18)], 7)
    return solid(lump, CRUST, glint("M-15-6L-7-14"), outline=5)


def shiny_star(colour):
    outline = star(0, 1, 32, inner=0.54, rounding=6)
    return solid(outline, colour, glint("M-15-4L-7-6L-2-15", 4, 0.8), shade=3, outline=3)


def shiny_heart():
    return solid(heart(0, 0, 29), PINK, glint("M-18-5Q-18-14-10-14", 5, 0.8), shade=4, outline=3)


def sparkle(colour):
    """A four-pointed glint with a white heart, rimmed with colour so that it shows on white."""
    rays = "M0-29Q4-4 29 0Q4 4 0 29Q-4 4-29 0Q-4-4 0-29z"
    halo = fill(circle(0, 0, 26), radial((colour, 0.8), (colour, 0)))
    return [halo, line(rays, colour, 5), fill(rays, radial(WHITE, lighter(colour, 0.3), colour))]


def beads():
    spots = zip(ring_of(3, 0, 0, 21), (CORAL, YELLOW, BLUE), (9, 9.5, 7.5))
    return [
        solid(circle(x, y, r), colour, fill(circle(x - 3, y - 3, 2.4), WHITE), shade=2, outline=1.5)
        for (x, y), colour, r in spots
    ]


def confetti():
    """Several colours in one particle, which tumble round each other as it turns."""
    scrap = rounded_rect(0, 0, 15, 9, 2)
    return [
        line("M-27-10q2-11 9-8t9-4t10-5", CORAL, 4.5),
        placed(solid(scrap, YELLOW, shade=2, outline=1), 21, -14, rotate=40),
        placed(solid(scrap, PURPLE, shade=2, outline=1), -20, 20, rotate=-25),
        solid(circle(3, 3, 4), MINT, shade=1, outline=1),
        solid(star(20, 21, 9, rounding=1.5), BLUE, shade=1, outline=1),
    ]


def mote():
    return fill(circle(0, 0, 30), radial(WHITE, (WHITE, 0.8), (CANDLE, 0.25), (CANDLE, 0)))


TEXTURES = {
    "flame": sparking_flame(),
    "salt": salt(),
    "pepper": pepper(),
    "onion": onion_ring(),
    "cheese": cheese_shred(),
    "crumb": crumb(),
    "gold_star": shiny_star(YELLOW),
    "violet_star": shiny_star(PURPLE),
    "heart": shiny_heart(),
    "gold_sparkle": sparkle(AMBER),
    "pink_sparkle": sparkle(PINK),
    "blue_sparkle": sparkle(BLUE),
    "beads": beads(),
    "confetti": confetti(),
    "mote": mote(),
}


def file_of(texture):
    return f"particle_{texture}.png"


def assets():
    for texture, drawing in TEXTURES.items():
        yield Picture(file_of(texture), SIZE, drawing)
