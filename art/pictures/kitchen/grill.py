"""The red kettle grill, drawn around the middle of its pit."""

import random

from kit import (
    INK, Picture, circle, clipped, copies, ellipse, fill, glint, group, line, mirrored, placed,
    polygon, radial, ring_of, rod, rounded_rect, solid,
)
from pictures.motifs import flame
from pictures.palette import EMBER, RED, STEEL

PIT = ellipse(0, -3, 304, 110)
SOOT = "#2b1a22"
IRON = "#4a4854"
GRATE = "#7c8092"
COALS = ("#4b3a40", "#3d3038", "#57434a")
# Flames keep to the rim, clear of the food and of the skewer's line.
FLAMES = (
    (-236, -14, 0.6),
    (-150, 92, 0.5),
    (-62, 104, 0.5),
    (62, 104, 0.6),
    (152, 88, 0.7),
    (212, 62, 0.8),
    (258, 34, 0.62),
)


def coal(chance):
    """One lump, glowing from below."""
    corners = ring_of(6, 0, 0, 25, 18)
    lump = polygon([(x + chance.uniform(-3, 3), y + chance.uniform(-3, 3)) for x, y in corners], 8)
    return group(
        placed(fill(lump, EMBER, 0.9), 0, 3.5, 1.04),
        solid(lump, chance.choice(COALS), shade=5, outline=2, edge=SOOT),
        line("M-12-5l9-4", "#97828a", 3, 0.8),
    )


def coal_bed():
    """Rows of lumps over the glow, larger towards the front, and dark where the food lies."""
    chance = random.Random(4)
    lumps = [
        placed(
            coal(chance),
            x + row % 2 * 25 + chance.uniform(-7, 7),
            y + (x / 300) ** 2 * 34 + chance.uniform(-5, 5),
            0.84 + row * 0.05,
            chance.uniform(-25, 25),
        )
        for row, y in enumerate(range(-62, 110, 32))
        for x in range(-312, 300, 50)
    ]
    glow = fill(ellipse(0, 30, 330, 106), radial("#e2501a", "#ff8a1e", "#ffa028", "#e2501a"))
    shade = radial((SOOT, 0.92), (SOOT, 0.92), (SOOT, 0.88), (SOOT, 0.7), (SOOT, 0))
    return group(fill(PIT, SOOT), glow, lumps, fill(ellipse(-14, -22, 300, 128), shade))


def thermometer():
    """The dial on the kettle's front."""
    return group(
        solid(ellipse(0, 0, 31, 27), "#f4f1ea", shade=4),
        line("M-18 6a19 17 0 0 1 36 0", "#ffb02e", 6),
        line("M12-4q5 4 6 10", RED, 6),
        line("M0 8l8-17", "#4a2418", 4),
        fill(circle(0, 8, 4.5), "#4a2418"),
    )


def stand():
    """Two splayed legs with rubber feet."""
    leg = solid("M150 210l62 156h-32l-66-146z", "#aab6c4")
    return mirrored(leg + solid(rounded_rect(197, 368, 50, 22, 10), IRON, shade=4))


def kettle():
    """The whole grill but for its bars."""
    body = "M-326 6C-322 170-170 262 0 262S322 170 326 6z"
    under_rim = fill(ellipse(0, 14, 330, 130), INK, 0.14)
    return group(
        stand(),
        mirrored(rod("M314 14q36 2 28 38q-6 20-46 24", STEEL, 9, edge=IRON)),
        solid(body, RED, under_rim, shade=22, outline=5),
        glint("M-270 110q40 62 116 92M-122 214l14 4", 12, 0.35),
        placed(thermometer(), 0, 196),
        solid(ellipse(0, 0, 330, 128), STEEL, outline=5),
        glint("M-300-42q40-42 130-62", 5, 0.7),
        clipped(PIT, coal_bed(), copies(flame(), *FLAMES)),
        line(PIT, IRON),
    )


def bars():
    """The grate, fanning out towards the cook."""
    rods = [rod(f"M{i * 38}-120L{i * 48} 120", GRATE, 4, edge=SOOT) for i in range(-7, 8)]
    return clipped(PIT, rods) + line(PIT, IRON)


def assets():
    for name, drawing in (("grill.png", kettle()), ("grill1.png", bars())):
        yield Picture(name, (750, 520), placed(drawing, -24, -125))
