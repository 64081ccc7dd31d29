"""The chopping board, the knife, the line to cut along, and the unseen boxes that sense a tool."""

from kit import (
    WHITE, Picture, circle, darker, ellipse, fill, glint, ground_shadow, group, lighter, line,
    placed, polygon, rod, rounded_rect, solid, star,
)
from pictures.palette import STEEL

from .materials import GOLD, TEAL, slab

WOOD = "#cf8a48"


def chopping_board():
    """A thick board with a juice groove and a hole to hang it by."""
    top = polygon([(-198, -127), (198, -127), (218, 104), (-218, 104)], 44)
    groove = polygon([(-180, -111), (180, -111), (197, 88), (-197, 88)], 34)
    staves = "".join(rounded_rect(0, y, 460, 38, 0) for y in (-88, -12, 64))
    grain = "M-160-84q50-8 110 0M60-52q50 8 110-2M-176 26q40 8 90 0M50 66q60-8 116 0"
    figure = fill(staves, lighter(WOOD, 0.5), 0.35) + line(grain, darker(WOOD), 3, 0.5)
    hole = solid(ellipse(160, -84, 13, 10), darker(WOOD, 0.45), shade=-4, outline=3)
    return group(
        placed(ground_shadow(top), 3, 27),
        slab(top, WOOD, 18, figure),
        placed(line(groove, lighter(WOOD, 0.5), 5), 1, 2),
        line(groove, darker(WOOD, 0.22), 5),
        hole,
        glint("M-194-84q4-30 34-35", 4, 0.5),
    )


def knife():
    """A round-nosed knife with a wavy edge and a chunky handle."""
    waves = "q-7-10 0-20" * 7
    blade = f"M26 52H-34v-10{waves}C-32-150-12-184 10-185q16 0 16 20z"
    bevel = fill("M-44 52h26V-98q2-50 26-90h-52z", WHITE, 0.6)
    grip = "M-16 56h44q6 50 6 104q0 26-26 26t-28-22q0-14 6-26q-8-12 0-24q-8-12 0-24q-6-14-2-34z"
    return group(
        solid(blade, STEEL, bevel, glint("M-4-40l20-26M-4-18l20-26", 5, 0.8), shade=5),
        solid(grip, TEAL, shade=8),
        solid(rounded_rect(-1, 56, 80, 20, 10), GOLD, shade=4),
        glint("M-30 53h20M-3 78v30", 4),
        fill(star(9, 128, 12, rounding=2), WHITE),
        solid(circle(7, 165, 6), darker(TEAL, 0.45), shade=0, outline=0),
    )


def cutting_line():
    """Dashes that show against both meat and wood."""
    return rod("".join(f"M0 {y}v16" for y in range(-54, 125, 32)), WHITE, 7, edge="#6f3e2d")


def assets():
    yield Picture("chopping_board.png", (444, 264), chopping_board())
    yield Picture("knife.png", (90, 380), knife())
    # The whole picture senses the knife, so its clear margin reaches well beyond the meat.
    yield Picture("meat10_cutting_line.png", (240, 780), cutting_line())
    yield Picture("detect_hotizontal.png", (200, 300))
    yield Picture("detectSpr_img.png", (40, 40))
