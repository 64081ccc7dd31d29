"""Cheese, onion and capsicum, fresh and cooked. Each function draws only what is added."""

import math
import random

from kit import (
    blob, ellipse, fill, glint, ground_shadow, group, lighter, line, outline_of, placed, radial,
    rounded_rect, scatter, solid,
)

from .geometry import moved, spans

CHEESE = "#ffcf3a"
CHEESE_EDGE = "#b9771a"
TOASTED = "#e8861c"
ONION_SKIN, ONION_FLESH = "#b04aa6", "#fdeefa"
FRIED_ONION_SKIN, FRIED_ONION_FLESH = "#a8468a", "#fbdcdc"
CAPSICUMS = ("#4cbb45", "#f0402f", "#4cbb45", "#ff9420")
ROASTED_CAPSICUMS = ("#4e9a30", "#d42d1e", "#4e9a30", "#ea6c14")
BLISTER = "#4a2014"

_TONGUE = "M-17 -9L17 -9Q8 -2 8 8L8 14C8 26 -8 26 -8 14L-8 8Q-8 -2 -17 -9z"


def _heap(food, room, reach, seed):
    """(x, y, tilt) of pieces that take `room` square units each, from the back to the front."""
    chance = random.Random(seed)
    places = []
    for bed in food.beds:
        count = max(1, round(math.pi * bed.rx * bed.ry / room))
        shares = scatter(count, 0, 0, reach, reach, chance.random())
        places += [(*bed.at(*share), chance.uniform(-1, 1)) for share in shares]
    return sorted(places, key=lambda place: place[1])


def grated_cheese(food):
    curl = "M-10 1Q0 -4 10 1"
    shred = [line(curl, CHEESE_EDGE, 7.5), line(curl, CHEESE, 4.5), glint("M-7 -1L0 -2", 1.5)]
    return group([placed(shred, x, y, rotate=70 * a) for x, y, a in _heap(food, 105, 1, 1)])


def _puddle(bed):
    """An uneven pool with round tongues running down from its front edge."""
    rim = []
    for i in range(30):
        angle = math.tau * i / 30
        reach = 1.04 + 0.06 * math.sin(5 * angle + bed.x)
        rim.append(bed.at(reach * math.cos(angle), reach * math.sin(angle)))
    pool = blob(rim)
    size = min(1, bed.ry / 30)
    tongues = ((-0.48, 0.8), (0.04, 1.1), (0.52, 0.7)) if bed.rx > 40 else ((0.1, 0.8),)
    for across, length in tongues:
        x, _ = bed.at(across, 0)
        _, front = spans(rim, x)[-1]
        pool += moved(_TONGUE, x, front, (size, size * length))
    return pool


def melted_cheese(food):
    toast = radial((TOASTED, 0.75), (TOASTED, 0))
    pools = []
    for bed in food.beds:
        pool = _puddle(bed)
        spots = [fill(ellipse(*bed.at(*s), 10, 7), toast) for s in scatter(7, 0, 0, 0.9, 0.9, 3)]
        (ax, ay), (bx, by), (cx, cy) = bed.at(-0.78, -0.15), bed.at(-0.7, -0.6), bed.at(-0.3, -0.7)
        gloss = glint(f"M{ax:.1f} {ay:.1f}Q{bx:.1f} {by:.1f} {cx:.1f} {cy:.1f}", 3.5, 0.8)
        pools += [
            placed(ground_shadow(pool), 1, 4),
            line(pool, CHEESE_EDGE, 5),
            solid(pool, CHEESE, spots, gloss, shade=3.5, outline=0),
        ]
    return group(pools)


def _rings(food, skin, flesh, *details):
    hoop = ellipse(0, 0, 16, 10)
    ring = [
        placed(line(hoop, outline_of(skin), 9), y=1),
        placed(line(hoop, skin, 6), y=1),
        placed(line(hoop, flesh, 3), y=-0.3),
        *details,
    ]
    places = enumerate(_heap(food, 1150, 0.85, 6))
    return group([placed(ring, x, y, (0.95, 0.7, 1.1)[i % 3], 32 * a) for i, (x, y, a) in places])


def onion(food):
    return _rings(food, ONION_SKIN, ONION_FLESH)


def cooked_onion(food):
    browned = line("M-14 -5Q-10 -9 -4 -10M6 9Q12 7 15 3", TOASTED, 3.5, 0.8)
    return _rings(food, FRIED_ONION_SKIN, FRIED_ONION_FLESH, browned)


def _dice(food, colours, *details):
    pieces = []
    for i, (x, y, a) in enumerate(_heap(food, 600, 0.84, 5)):
        colour = colours[i % len(colours)]
        gloss = line("M-4 -2.5L1 -2.5", lighter(colour, 0.7), 2.2)
        die = solid(rounded_rect(0, 0, 16, 13, 4), colour, gloss, *details, shade=3, outline=2.5)
        pieces.append(placed(die, x, y, rotate=40 * a))
    return group(pieces)


def capsicum(food):
    return _dice(food, CAPSICUMS)


def cooked_capsicum(food):
    return _dice(food, ROASTED_CAPSICUMS, line("M5 -5L2 5", BLISTER, 3, 0.55))
