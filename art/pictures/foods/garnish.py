"""Greens and fruit that dress a finished dish. Each is drawn round the origin."""

from kit import (
    circle, ellipse, fill, glint, group, lighter, line, outline_of, placed, polygon, ring_of, solid,
    star,
)

from .butchery import shadow
from .geometry import ruffled

LETTUCE = "#7fd046"
LEAF = "#3fa548"
ROSEMARY = "#4b9a56"
TOMATO = "#f2402f"
LEMON = "#ffd530"
PITH = "#fffbe0"
RAMEKIN = "#5db9ee"
KETCHUP = "#d92c1e"


def lettuce():
    leaf = ruffled(62, 40, 11, 7, seed=3)
    veins = "M-52 0L44 0M-20 0Q0 -8 8 -24M-20 0Q0 8 8 24M8 0Q24 -6 34 -17M8 0Q24 6 34 17"
    ribs = line(veins, lighter(LETTUCE, 0.6), 3)
    return shadow(leaf, 3) + solid(leaf, LETTUCE, ribs, outline=3.5)


def tomato():
    fruit = circle(0, 0, 18)
    stalk = placed(solid(star(0, 0, 11, inner=0.38), LEAF, shade=0, outline=2), 3, -12, (1, 0.7))
    return group(shadow(fruit, 4), solid(fruit, TOMATO, glint("M-11 1Q-12 -4 -9 -8", 4)), stalk)


def tomatoes():
    return placed(tomato(), 14, -8, 0.9, 20) + placed(tomato(), -12, 4)


def lemon_slice():
    tips = ring_of(8, 0, 0, 24)
    wedges = [polygon([(0, 0), a, b], 5) for a, b in zip(tips, tips[1:] + tips[:1])]
    pulp = [fill(circle(0, 0, 25), PITH), [fill(w, LEMON) + line(w, PITH, 2) for w in wedges]]
    rind = circle(0, 0, 30)
    return placed([shadow(rind, 5), solid(rind, LEMON, pulp, shade=3, outline=3.5)], scale=(1, 0.8))


def rosemary():
    sprig = "M-40 0L38 0" + "".join(f"M{x} 0l15 -11M{x + 4} 0l15 11" for x in range(-30, 24, 12))
    return line(sprig, outline_of(ROSEMARY), 8) + line(sprig, lighter(ROSEMARY), 4)


def basil():
    vein = line("M4 0L30 0", lighter(LEAF, 0.5), 2)
    leaf = solid("M0 0C6 -17 28 -16 40 0C28 16 6 17 0 0z", LEAF, vein, shade=3, outline=3)
    return group([placed(leaf, 0, 12, 0.95, turn) for turn in (-160, -20, -88)])


def dip():
    pot = "M-30 -8C-30 14 -18 24 0 24C18 24 30 14 30 -8z"
    ketchup = solid(ellipse(0, -8, 23, 10), KETCHUP, glint("M-14 -9Q-8 -14 0 -13", 3), outline=0)
    return group(
        shadow(pot, 4),
        solid(pot, RAMEKIN, outline=3.5),
        solid(ellipse(0, -8, 30, 15), lighter(RAMEKIN, 0.6), ketchup, shade=0, outline=3.5),
    )
