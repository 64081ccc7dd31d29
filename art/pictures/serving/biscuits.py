"""Biscuits and buns."""

import math

from kit import (
    INK, WHITE, blob, copies, darker, ellipse, glint, group, line, mirrored, placed, polygon, puffy,
    ring_of, rounded_rect, scatter, solid, specks,
)

from .parts import (
    CHOCOLATE, CRUST, GREEN, MINT, PINK, RED, VIOLET, WHIPPED, YELLOW, bead, shadow, sprinkles,
)

DOUGH = "#f0b866"


def doughnut():
    hole = "M-15 -1C-12 -16 12 -16 15 -1C8 5 -8 5 -15 -1z"
    glaze = (
        "M-60 -4C-58 -62 58 -62 60 -4C60 10 52 8 49 17C46 28 36 18 29 24C22 38 12 36 7 29"
        "C0 23 -6 34 -15 33C-26 32 -22 22 -32 22C-46 26 -46 14 -51 11Q-60 8 -60 -4z"
    )
    strewn = ring_of(11, 0, -9, 46, 28, start=-60) + ring_of(7, 0, -9, 32, 23, start=-20)
    return group(
        shadow(56, 52, 9),
        solid(ellipse(0, 4, 66, 51) + hole, DOUGH, shade=8, outline=3.5),
        solid(glaze + ellipse(0, -10, 21, 14), "#ff7fb0", sprinkles(strewn), shade=4, outline=3),
        glint("M-48 -18q6 -14 20 -20"),
    )


def _cookie():
    edge = [(x + i % 3, y - i % 2 * 2) for i, (x, y) in enumerate(ring_of(11, -1, 1, 41))]
    chip = solid(polygon([(-6, -4), (2, -7), (7, 1), (1, 6), (-6, 4)], 2), CHOCOLATE, shade=2,
                 outline=1.5)
    places = [(2, 1), *ring_of(6, 0, 0, 27, 25, start=-70)]
    chips = copies(chip, *((x, y, 1, x * 17) for x, y in places))
    crumbs = specks(scatter(14, 0, 0, 35, 35, seed=9), darker(DOUGH, 0.22), 1.3)
    return solid(blob(edge), DOUGH, crumbs, chips, glint("M-32 -12q5 -13 16 -18", 4, 0.5))


def cookies():
    crumb = solid(puffy(ring_of(5, 0, 0, 4)), DOUGH, shade=1, outline=2)
    return group(
        shadow(62, 53),
        placed(_cookie(), 26, -14, 1.02, 24),
        placed(_cookie(), -24, 12, 1.08),
        copies(crumb, (36, 47), (52, 42, 0.8)),
    )


def _macaron(colour):
    frill = puffy([(x, -11) for x in range(-33, 34, 6)] + [(x, -5) for x in range(33, -34, -6)])
    shell = group(
        solid(frill, darker(colour, 0.06), shade=0, outline=2.5),
        solid("M-35 -11C-36 -32 36 -32 35 -11Q0 -7 -35 -11z", colour, shade=3, outline=3),
    )
    return group(
        solid(rounded_rect(0, 0, 64, 14, 7), WHIPPED, shade=0, outline=2.5),
        shell,
        placed(shell, scale=(1, -1)),
        glint("M-25 -17q5 -4 14 -5", 3.5),
    )


def macarons():
    return group(
        shadow(64, 53),
        placed(_macaron(MINT), -35, 28, 0.97),
        placed(_macaron(VIOLET), 35, 28, 0.97),
        placed(_macaron(PINK), 0, -24, 1.12, -8),
    )


def _spiral(turns, rx, ry):
    steps = [i / 24 for i in range(round(turns * 24) + 1)]
    points = (
        (rx * t / turns * math.cos(t * math.tau), ry * t / turns * math.sin(t * math.tau))
        for t in steps
    )
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def cinnamon_bun():
    cinnamon = "#8f4620"
    bun = "M-63 -10C-62 -66 62 -66 63 -10C70 26 46 53 0 53S-70 26 -63 -10z"
    seam = line("M30 22q12 12 2 28", cinnamon, 4)
    glaze = (
        "M-60 -12C-58 -62 58 -62 60 -12C60 0 54 4 53 14C52 24 42 24 41 17C38 12 24 18 20 24"
        "C18 44 4 42 3 30C0 22 -14 22 -18 28C-22 38 -32 36 -33 24C-34 12 -60 14 -60 -12z"
    )
    coil = _spiral(2.75, 53, 33)
    swirl = placed([line(coil, DOUGH, 9), line(coil, cinnamon, 4.5)], 1, -13)
    return group(
        shadow(58, 52, 9),
        solid(bun, CRUST, seam, specks(scatter(30, 0, 22, 60, 26), cinnamon, 1.1, 0.6), shade=8),
        solid(glaze, WHIPPED, swirl, shade=3, outline=2.5, edge=darker(CRUST, 0.35)),
    )


def gingerbread_man():
    ginger = "#cf8238"
    body = (
        "M-14 -14C-38 -30 -26 -61 0 -61S38 -30 14 -14L42 -18C60 -18 60 6 44 8L23 11L38 40"
        "C46 58 22 66 14 52L0 32L-14 52C-22 66 -46 58 -38 40L-23 11L-44 8C-60 6 -60 -18 -42 -18z"
    )
    trim = line("M40 -13l-4 4l5 4l-4 4l4 4M15 42l3 -5l5 1l2 -5l6 1", WHITE, 3)
    face = [
        specks([(-9, -42), (9, -42)], INK, 3.4),
        specks([(-10, -43), (8, -43)], WHITE, 1.1),
        specks([(-16, -33), (16, -33)], "#ff8a80", 4),
        line("M-9 -31q9 10 18 0", WHITE, 3.2),
    ]
    bow = solid(polygon([(-13, -20), (13, -8), (13, -20), (-13, -8)], 2), RED, shade=1, outline=2)
    return group(
        shadow(46, 57, 6),
        solid(body, ginger, mirrored(trim), face, shade=4),
        bow,
        bead(0, -14, 3.5, RED),
        bead(0, 2, 5, GREEN),
        bead(0, 17, 5, YELLOW),
    )
