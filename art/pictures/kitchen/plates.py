"""Plates and platters, seen from a little above."""

import math

from kit import (
    WHITE, Picture, darker, ellipse, fill, glint, ground_shadow, group, heart, lighter, line, mix,
    placed, polygon, ring_of, shaded, solid, specks, star,
)
from pictures.motifs import blossom
from pictures.palette import LEAF

from .materials import CHINA, slab

SPOT = specks([(0, 0)], WHITE, 5)
STAR = fill(star(0, 0, 9, rounding=2), WHITE)
HEART = fill(heart(0, 0, 7), WHITE)
DAISY = placed(blossom(), scale=0.58)


def scalloped(rx, ry, lobes, bulge):
    """An oval outline of round lobes, each standing out by the share `bulge` of the radius."""
    dents = ring_of(lobes, 0, 0, rx * (1 - bulge), ry * (1 - bulge), start=-90 - 180 / lobes)
    pulls = ring_of(3 * lobes, 0, 0, rx * (1 + bulge / 2), ry * (1 + bulge / 2), -90 - 180 / lobes)
    points = [f"{x:.1f} {y:.1f}" for x, y in pulls]
    points[::3] = [f"{x:.1f} {y:.1f}" for x, y in dents]
    return f"M{points[0]}C{' '.join(points[1:])} {points[0]}z"


def well(path, colour):
    """The white hollow of a plate, shaded under its far edge."""
    hollow = shaded(path, CHINA, mix(CHINA, colour, 0.3), (4, 9))
    return hollow + line(path, darker(colour), 2.5)


def plate(rx, ry, colour, motif, fluting=0):
    """A white plate whose coloured rim carries a ring of motifs."""
    edge = scalloped(rx, ry, 20, fluting) if fluting else ellipse(0, 0, rx, ry)
    size = math.sqrt(rx / 220)
    spots = ring_of(20, 0, 0, rx * 0.885, ry * 0.87)
    motifs = [placed(motif, x, y, (size, size * 0.8)) for x, y in spots]
    return group(
        ground_shadow(ellipse(3, 16 * size, rx, ry)),
        slab(edge, colour, 8 * size, motifs),
        well(ellipse(0, 0, rx * 0.79, ry * 0.76), colour),
        line(ellipse(1, 3, rx * 0.66, ry * 0.6), colour, 2, 0.2),
    )


def lettuce():
    """Three frilly leaves, fanned out to the right."""
    veins = line("M-30 0h62M-4 0l18-14M-4 0l18 14M-22 0l14-14M-22 0l14 14", lighter(LEAF, 0.6), 2.5)
    leaf = solid(scalloped(46, 28, 9, 0.14), "#86d456", veins, shade=4, outline=3)
    return group(placed(placed(leaf, 30), 0, 0, 0.8, turn) for turn in (-55, 55, 0))


def skewer_platter():
    """A long tray with two handles, garnished with lettuce."""
    colour = "#ff8a4a"
    tray = polygon([(-190, -114), (190, -114), (212, 118), (-212, 118)], 56)
    hollow = polygon([(-168, -94), (168, -94), (186, 96), (-186, 96)], 44)
    ears = polygon([(-220, -44), (220, -44), (227, 40), (-227, 40)], 24)
    trim = [placed(SPOT, x, y, (1, 0.8)) for y in (-104, 107) for x in range(-140, 141, 35)]
    return group(
        placed(ground_shadow(tray), 6, 22),
        slab(ears, colour, 8),
        slab(tray, colour, 11, trim),
        well(hollow, colour),
        placed(lettuce(), 122, -52, 1, -35),
        placed(lettuce(), -134, 44, 1, 150),
        glint("M-186-60q4-34 26-44", 5),
    )


def assets():
    plates = (
        ("ready_plate.png", (464, 280), -8, plate(224, 126, "#4db4f0", DAISY)),
        ("decoration_dish.png", (300, 190), -6, plate(144, 85, "#ff8fa8", SPOT, 0.045)),
        ("selection_plate.png", (456, 286), -4, plate(220, 126, "#3fc4b0", STAR)),
        ("plate.png", (480, 260), -8, plate(230, 117, "#4db4f0", STAR, 0.045)),
        ("BT_Level_2_1.png", (460, 300), 2, plate(223, 122, "#a887f5", HEART, 0.045)),
        ("BT_Level_1_2.png", (460, 300), 0, skewer_platter()),
    )
    for name, size, y, drawing in plates:
        yield Picture(name, size, placed(drawing, 0, y))
