"""Plates and platters, seen from a little above."""

import math

from kit import (
    WHITE,
    Picture,
    blob,
    clipped,
    darker,
    ellipse,
    fill,
    glint,
    ground_shadow,
    group,
    heart,
    lighter,
    line,
    mix,
    placed,
    polygon,
    ring_of,
    solid,
    star,
)

from .materials import CHINA, GOLD, LEAF, slab, specks

SPOT = specks([(0, 0)], 5, WHITE)
STAR = fill(star(0, 0, 9, rounding=2), WHITE)
HEART = fill(heart(0, 0, 7), WHITE)
DAISY = specks(ring_of(5, 0, 0, 5.5), 3.8, WHITE) + specks([(0, 0)], 3.2, GOLD)


def scalloped(rx, ry, lobes, depth):
    """An oval outline with a wavy edge."""
    crests = ring_of(lobes, 0, 0, rx, ry)
    dents = ring_of(lobes, 0, 0, rx * (1 - depth), ry * (1 - depth), start=180 / lobes - 90)
    return blob(point for pair in zip(crests, dents) for point in pair)


def well(path, colour):
    """The white hollow of a plate, shaded under its far edge."""
    hollow = clipped(path, fill(path, mix(CHINA, colour, 0.3)), placed(fill(path, CHINA), 4, 9))
    return hollow + line(path, darker(colour), 2.5)


def plate(rx, ry, colour, motif, fluting=0):
    """A white plate whose coloured rim carries a ring of motifs."""
    edge = scalloped(rx, ry, 20, fluting)
    size = math.sqrt(rx / 220)
    spots = ring_of(20, 0, 0, rx * 0.885, ry * 0.87)
    motifs = [placed(motif, x, y, (size, size * 0.8)) for x, y in spots]
    return group(
        ground_shadow(ellipse(4, 17 * size, rx, ry)),
        slab(edge, colour, 8 * size, motifs),
        well(ellipse(0, 0, rx * 0.79, ry * 0.76), colour),
        glint(f"M{rx * 0.66} {ry * 0.2}q{-rx * 0.08} {ry * 0.26} {-rx * 0.3} {ry * 0.38}", 5, 0.9),
    )


def lettuce(rx, ry):
    """A bed of frilly leaves."""
    veins = line("M-30 0h62M-4 0l18-14M-4 0l18 14M-22 0l14-14M-22 0l14 14", lighter(LEAF, 0.6), 2.5)
    leaf = solid(scalloped(50, 32, 9, 0.15), "#86d456", veins, shade=4, outline=3)
    return group(
        placed(leaf, x, y, 1, math.degrees(math.atan2(y, x))) for x, y in ring_of(11, 0, 0, rx, ry)
    )


def skewer_platter():
    """A long tray with two handles, lined with lettuce."""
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
        placed(lettuce(122, 54), 0, 2),
        glint("M-186-60q4-34 26-44", 5),
    )


def assets():
    plates = (
        ("ready_plate.png", (464, 280), -8, plate(224, 126, "#4db4f0", DAISY)),
        ("decoration_dish.png", (300, 190), -6, plate(144, 85, "#ff8fa8", SPOT, 0.035)),
        ("selection_plate.png", (456, 286), -4, plate(220, 126, "#3fc4b0", STAR)),
        ("plate.png", (480, 260), -8, plate(230, 117, "#4db4f0", STAR, 0.035)),
        ("BT_Level_2_1.png", (460, 300), 2, plate(223, 122, "#a887f5", HEART, 0.035)),
        ("BT_Level_1_2.png", (460, 300), 0, skewer_platter()),
    )
    for name, size, y, drawing in plates:
        yield Picture(name, size, placed(drawing, 0, y))
