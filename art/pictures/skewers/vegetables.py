"""The ten pieces of vegetable."""

from kit import (
    blob, circle, darker, dashes, ellipse, fill, glint, lighter, line, mix, outline_of, placed,
    ring_of, rounded_rect, scatter, solid, specks, star,
)
from pictures.fruits import BARK, LEAF, PITH, RIND, blush, leaf, pip, shine, stalk

from .piece import Ingredient, Piece, drum

STEM, ONION_SKIN, COURGETTE_SKIN, PALE_GREEN = "#fff0d8", "#a83c8c", "#34924a", "#b4de78"


def tomato(flesh):
    skin = "M0-38C30-50 57-30 57 4C57 34 30 51 0 51C-30 51-57 34-57 4C-57-30-30-50 0-38z"
    creases = line("M-14-30q-10 6-13 16M16-30q10 6 13 16", darker(flesh, 0.18), 3)
    sepals = solid(star(0, 0, 32, inner=0.36, rounding=3), LEAF, shade=3, outline=4)
    body = solid(skin, flesh, creases, shine(-6, 6, 54), shade=9)
    top = [placed(sepals, 0, -33, (1, -0.6)), stalk("M0-35q-1-9 5-14", LEAF, 5)]
    return Piece(skin, body, top=top)


def mushroom(flesh):
    cap = "M-57 2C-57-32-30-50 0-50C30-50 57-32 57 2C57 14 40 12 0 12C-40 12-57 14-57 2z"
    gills = line("".join(f"M{x / 2} 8L{x} 28" for x in range(-60, 61, 15)), darker(flesh, 0.5), 2)
    underside = solid(ellipse(0, 9, 51, 16), darker(flesh, 0.25), gills, shade=0)
    foot = "M-15 10C-15 26-23 34-21 43C-18 54 18 54 21 43C23 34 15 26 15 10z"
    spots = [ellipse(*spot) for spot in ((14, -32, 9, 6), (35, -10, 7, 6), (-4, -10, 8, 6))]
    top = solid(cap, flesh, fill("".join(spots), lighter(flesh, 0.5)), shine(-2, -2, 54))
    return Piece(cap, underside, solid(foot, STEM, edge=outline_of(flesh)), top)


def onion(flesh):
    bulb = "M0-52C8-34 56-34 56 6C56 32 28 45 0 45C-28 45-56 32-56 6C-56-34-8-34 0-52z"
    layers = [placed(line(bulb, "#c468b0", 3 / s), 0, 12 * (1 - s), s) for s in (0.68, 0.46, 0.24)]
    roots = line("M-8 44l-5 7M0 45v7M8 44l5 7", BARK, 3.5)
    inside = [layers, line(bulb, ONION_SKIN, 16), glint("M-42 2q1-10 9-16", 3.5)]
    return Piece(bulb, roots, solid(bulb, flesh, inside, shade=4, edge=outline_of(ONION_SKIN)))


def capsicum(flesh):
    skin = "M0-32C16-46 56-44 56-10C56 12 50 48 30 48Q22 48 17 43Q0 58-17 43Q-22 48-30 48"
    skin += "C-50 48-56 12-56-10C-56-44-16-46 0-32z"
    lobes = line("M-12-30C-30-18-24 24-17 43M12-30C30-18 24 24 17 43", darker(flesh, 0.3), 3)
    body = solid(skin, flesh, lobes, glint("M-45-6q-2-18 12-22M-10-12q-3 8-2 18"), shade=8)
    collar = solid(blob([(-18, -34), (0, -40), (18, -34), (8, -27), (-8, -27)]), RIND, shade=2)
    return Piece(skin, body, top=[collar, stalk("M0-34q-1-12 11-13", RIND, 7)])


def courgette(flesh):
    chunk = drum(-22, 35, 47, 44)
    stripes = "M-10-36h54M6-18h50M10 2h50M6 22h50M-10 38h54"
    side = solid(chunk, COURGETTE_SKIN, line(stripes, lighter(COURGETTE_SKIN, 0.35), 4))
    seed = pip(0, 19, 1.2, colour=mix(flesh, LEAF, 0.55))
    seeds = [placed(seed, rotate=turn) for turn in range(0, 360, 45)]
    rim = [line(ellipse(-22, 0, 31, 43), PALE_GREEN, 9), line(ellipse(-22, 0, 35, 47), RIND, 10)]
    core = placed([fill(circle(0, 0, 27), lighter(flesh, 0.5)), seeds], -22, 0, (0.75, 1))
    cut = solid(ellipse(-22, 0, 35, 47), flesh, rim, core, edge=outline_of(COURGETTE_SKIN))
    return Piece(chunk, side, cut)


def corn(flesh):
    cob = drum(-34, 23, 45, 68)
    edge = mix(flesh, BARK, 0.55)
    grain = rounded_rect(0, 0, 17, 16, 6)
    kernel = solid(grain, flesh, glint("M-4-3h3", 3), shade=3, outline=2, edge=edge)
    rows = ((-38, -9), (38, -9), (-23, -2), (23, -2), (-8, 1), (8, 1))
    kernels = [placed(kernel, x + bow, y) for y, bow in rows for x in range(-20, 60, 17)]
    ring = [placed(kernel, x, y, (0.62, 0.9)) for x, y in ring_of(13, -34, 0, 17, 36)]
    core = solid(ellipse(-34, 0, 11, 25), PITH, shade=2, outline=2, edge=edge)
    end = solid(ellipse(-34, 0, 23, 45), darker(flesh, 0.1), ring, core, outline=3)
    return Piece(cob, solid(cob, darker(flesh, 0.1), kernels), end)


def broccoli(flesh):
    trunk = "M-34 0Q-14 16-15 44Q0 55 15 44Q14 16 34 0z"
    forks = line("M-10 8q5 8 6 20M11 8q-5 8-6 16", darker(PALE_GREEN, 0.3), 2.5)
    tufts = ((-22, -31, 18), (22, -31, 18), (0, -33, 18), (-36, -13, 19), (36, -13, 19),
             (-15, -8, 20), (16, -8, 20))  # fmt: skip

    def floret(x, y, r):
        curls = "".join(f"A7 7 0 0 1 {a:.1f} {b:.1f}" for a, b in ring_of(10, x, y, r, start=-54))
        buds = specks(scatter(6, x - 2, y - 2, r * 0.7, r * 0.7, seed=x), lighter(flesh, 0.4), 1.8)
        return solid(f"M{x} {y - r}{curls}z", flesh, buds, shade=5, outline=3.2)

    head = "".join(circle(*tuft) for tuft in tufts)
    return Piece(head, solid(trunk, PALE_GREEN, forks), [floret(*tuft) for tuft in tufts])


def aubergine(flesh):
    skin = "M28-38C46-40 56-22 48-6C36 24 12 48-20 46C-46 44-60 24-55 4C-50-16-30-18-12-20"
    skin += "C4-22 12-36 28-38z"
    cap = "M38-42C24-46 12-38 8-27Q18-26 24-28Q20-18 23-10Q32-13 37-20Q40-9 49-4C58-16 54-36 38-42z"
    body = solid(skin, flesh, glint("M-44 12q1-16 18-20M-14-10l5-1"), shade=8)
    return Piece(skin, body, top=[stalk("M42-35q6-4 8-12", LEAF, 6), solid(cap, LEAF, shade=3)])


def potato(flesh):
    skin = "M-56 6C-56-24-34-34-12-37C6-40 16-46 32-42C62-34 64 16 34 33C4 50-56 50-56 6z"
    spots = ((-34, 14), (-2, -18), (24, 10), (-8, 24), (30, -22))
    dimples = dashes(spots, "q4 4 9-1", darker(flesh, 0.38), 3)
    earth = [blush(x, y, 24, darker(flesh, 0.1)) for x, y in ((26, 14), (-22, 24))]
    freckles = specks(scatter(18, 0, 0, 48, 36), darker(flesh, 0.22), 1.4)
    return Piece(skin, solid(skin, flesh, earth, freckles, dimples, shine(-6, 4, 48), shade=8))


def pumpkin(flesh):
    sizes = ((-33, 24, 37), (33, 24, 37), (-17, 22, 41), (17, 22, 41), (0, 17, 43))
    lobes = [ellipse(x, 8, rx, ry) for x, rx, ry in sizes]
    stem = solid("M-9-30Q-4-40-7-48L6-52Q6-38 10-30Q0-25-9-30z", RIND, shade=3, outline=3.5)
    body = [solid(lobe, flesh, shade=5, outline=3.5) for lobe in lobes]
    gleam = glint("M-49 2q0-12 6-19M-8-6q0-9 3-15", 4)
    return Piece("".join(lobes), body, gleam, top=[leaf(6, -34, 32, -14), stem])


VEGETABLES = (
    Ingredient(tomato, "#f8483a", "#f0522e"),
    Ingredient(mushroom, "#cf9a6c", "#bb7c46"),
    Ingredient(onion, "#fdeefa", "#fbdcb8"),
    Ingredient(capsicum, "#62c442", "#74b63a"),
    Ingredient(courgette, "#f4f6c4", "#f6e294"),
    Ingredient(corn, "#ffdc45", "#ffc634"),
    Ingredient(broccoli, "#44a84c", "#56a040"),
    Ingredient(aubergine, "#7f44b4", "#84449c"),
    Ingredient(potato, "#e0b478", "#e4a44c"),
    Ingredient(pumpkin, "#ff9226", "#fa8620"),
)
