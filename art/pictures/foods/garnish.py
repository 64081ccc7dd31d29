"""Greens and fruit that dress a finished dish. Each is drawn round the origin."""

from kit import circle, copies, ellipse, glint, group, lighter, line, outline_of, placed, solid
from pictures.fruits import leaf, orange_slice
from pictures.motifs import tomato
from pictures.palette import LEMON

from .butchery import shadow
from .geometry import ruffled

LETTUCE = "#7fd046"
BASIL = "#3fa548"
ROSEMARY = "#4b9a56"
RAMEKIN = "#5db9ee"
KETCHUP = "#d92c1e"


def lettuce():
    blade = ruffled(62, 40, 11, 7, seed=3)
    veins = "M-52 0L44 0M-20 0Q0 -8 8 -24M-20 0Q0 8 8 24M8 0Q24 -6 34 -17M8 0Q24 6 34 17"
    ribs = line(veins, lighter(LETTUCE, 0.6), 3)
    return shadow(blade, 3) + solid(blade, LETTUCE, ribs, outline=3.5)


def tomatoes():
    fruit = shadow(circle(0, 2, 20), 3) + tomato()
    return copies(fruit, (14, -8, 0.8, 20), (-12, 4, 0.9))


def lemon_slice():
    return placed([shadow(circle(0, 0, 30), 5), orange_slice(30, LEMON)], scale=(1, 0.8))


def rosemary():
    sprig = "M-40 0L38 0" + "".join(f"M{x} 0l15 -11M{x + 4} 0l15 11" for x in range(-30, 24, 12))
    return line(sprig, outline_of(ROSEMARY), 8) + line(sprig, lighter(ROSEMARY), 4)


def basil():
    return group(leaf(0, 12, 39, turn, BASIL) for turn in (-160, -20, -88))


def dip():
    pot = "M-30 -8C-30 14 -18 24 0 24C18 24 30 14 30 -8z"
    ketchup = solid(ellipse(0, -8, 23, 10), KETCHUP, glint("M-14 -9Q-8 -14 0 -13", 3), outline=0)
    return group(
        shadow(pot, 4),
        solid(pot, RAMEKIN, outline=3.5),
        solid(ellipse(0, -8, 30, 15), lighter(RAMEKIN, 0.6), ketchup, shade=0, outline=3.5),
    )
