"""The ten pieces of meat and seafood."""

from kit import (
    CREAM, circle, darker, dashes, ellipse, fill, glint, lighter, line, mirrored, mix, outline_of,
    placed, polygon, puffy, radial, ring_of, scatter, solid, specks,
)
from pictures.fruits import PIP, lattice, leaf, shine
from pictures.palette import TOMATO

from .piece import Ingredient, Piece, drum, thick_slice

BONE, FAT, FISH_SKIN, SHELL, GLAZE = "#fff2dc", "#ffe9dc", "#8fa4ba", "#ff9f80", "#c9683a"


def beef(flesh):
    cube = polygon([(-57, -26), (-30, -50), (57, -46), (57, 24), (32, 51), (-55, 46)], 14)
    top = polygon([(-60, -24), (-30, -54), (62, -50), (30, -20)], 6)
    side = polygon([(30, -20), (62, -50), (62, 26), (32, 54)], 6)
    veins = "M-46-4q10-8 20 0t22-2M-26-4q2 8-4 14M-42 28q12 6 22-3t20 0q8 4 18-2M4 8q8 4 16-3"
    veins += "M-18-36q12-6 22-1t22-2M42-8q6 2 9-8M41 22q6-2 9-9"
    details = [
        fill(top, lighter(flesh, 0.25)),
        fill(side, darker(flesh, 0.2)),
        line(veins, mix(flesh, FAT, 0.75), 3),
        glint("M-44-24l36 1", 4),
    ]
    return Piece(cube, solid(cube, flesh, details, shade=4))


def chicken(flesh):
    leg = "M30-12C14-16 6-40-22-40C-48-40-58-18-58 0C-58 18-48 40-22 40C6 40 14 16 30 12"
    leg += "Q35 6 30 0Q35-6 30-12z"
    bone = "M24-7H44C44-22 64-20 61-6Q60-2 57 0Q60 2 61 6C64 20 44 22 44 7H24z"
    skin = specks(scatter(11, -18, 8, 26, 20), darker(flesh, 0.2), 1.6)
    meat = solid(leg, flesh, skin, shine(-20, 0, 40), shade=7)
    return Piece(leg, solid(bone, BONE, shade=3), meat, scale=0.96, rotate=-26, x=-2)


def shrimp(flesh):
    body = "M-52-16C-38-48 12-54 38-32C66-8 60 38 18 47Q0 50-14 44L-10 24C8 28 22 20 21 6"
    body += "C20-8 4-8-12-4C-28 0-46-2-52-16z"
    rings = "M-10-48Q-2-26-12-4M22-44Q24-20 10-6M50-20Q40 0 20 2M56 18Q36 24 19 14"
    rings += "M28 46Q14 38 10 24"
    bands = [line(rings, lighter(flesh, 0.6), 8), line(rings, darker(flesh, 0.35), 2.5)]
    fin = solid("M0 0C-10-14-30-14-38-2C-28 8-10 10 0 0z", darker(flesh, 0.1), shade=3, outline=3.5)
    edge = outline_of(flesh)
    legs = line("M-24-4l-3 11M-13-6l-2 12M-2-8l-1 12M9-6l-3 12", edge, 3.5)
    feelers = line("M-50-14Q-60 6-42 14M-50-18Q-60-36-46-48", edge, 2.5)
    eye = [fill(circle(-30, -23, 5), PIP), fill(circle(-31.5, -24.5, 1.8), CREAM)]
    tail = [placed(fin, -8, 34, 1, 22), placed(fin, -8, 34, 1, -16)]
    shell = solid(body, flesh, bands, glint("M-28-35q8-5 16-5"))
    return Piece(body, legs, feelers, tail, shell, eye)


def meatball(flesh):
    """A knobbly ball under a spoonful of tomato sauce and a sprig of basil."""
    rim = enumerate(ring_of(15, 0, 4, 53, 46))
    lump = puffy([(x + (0, 2, -1)[i % 3], y + (1, -1)[i % 2]) for i, (x, y) in rim], 0.8)
    mince = scatter(20, -3, 10, 45, 35, seed=3)
    details = [
        fill(circle(-14, -4, 42), radial((CREAM, 0.4), (CREAM, 0))),
        dashes(mince[::2], "q3 5 8 1", darker(flesh, 0.35), 2.8),
        dashes(mince[1::2], "q2-4 6-2", lighter(flesh, 0.45), 2.8),
    ]
    pour = "M-38-27C-26-50 26-50 39-26C44-14 34-10 29-15C24-19 22-12 22-6C22 5 7 5 7-6"
    pour += "C7-17-4-19-8-12C-12-5-22-6-23-14C-24-20-42-12-38-27z"
    sauce = solid(pour, TOMATO, glint("M-27-27q5-7 13-9", 4), shade=4, outline=3)
    basil = [leaf(2, -36, 25, -24), leaf(2, -36, 21, 208)]
    return Piece(lump, solid(lump, flesh, details, shade=13), top=[sauce, basil])


def sausage(flesh):
    link = "M-46-16C-38-30-22-27-14-22Q0-15 14-22C22-27 38-30 46-16C56 4 36 34 0 34"
    link += "C-36 34-56 4-46-16z"
    twist = polygon([(0, 0), (14, -10), (12, 0), (15, 10)], 3)
    knot = solid(twist, darker(flesh, 0.1), shade=2, outline=3.5)
    knots = [placed(knot, 43, -15, 1, -35), placed(knot, -43, -15, 1, 215)]
    cuts = "M-16-6l-7 18M4-4l-5 20M24-8l-4 18"
    slashes = [line(cuts, darker(flesh, 0.35), 7), line(cuts, lighter(flesh, 0.45), 3)]
    body = solid(link, flesh, slashes, glint("M-39-9q3-9 12-8"), shade=7)
    return Piece(link, knots, body, scale=0.95, rotate=-12, x=1, y=-3)


def bacon_roll(flesh):
    fat = mix(flesh, FAT, 0.82)
    roll = drum(-30, 27, 46, 60)
    streaks = "M-10-48C14-36 4-16 13 0S10 36-8 48M16-48C40-36 30-16 39 0S36 36 18 48"
    seam = line("M-2 22q10 8 20 2t20 0t20-4", outline_of(flesh), 3)
    side = solid(roll, flesh, line(streaks, fat, 9), seam, glint("M-2-36h30", 4))
    coil = "M-30 2c-6 0-6-13 1-13c11 0 11 29-1 29c-18 0-18-47 0-47c24 0 25 66-2 68"
    end = solid(ellipse(-30, 0, 27, 46), flesh, line(coil, fat, 8), shade=2)
    return Piece(roll, side, end, line(coil, darker(flesh, 0.3), 1.8))


def salmon(flesh):
    steak = "M0-47C36-47 56-20 55 12C54 34 46 47 34 47C20 47 20 18 0 18C-20 18-20 47-34 47"
    steak += "C-46 47-54 34-55 12C-56-20-36-47 0-47z"
    flakes = "M0-44V14M6-24Q14-38 28-34M8-12Q26-28 44-14M12 0Q34-10 50 8M20 14Q36 10 47 28"
    grain = line(flakes, lighter(flesh, 0.7), 3)
    spine = solid(circle(0, -6, 7), BONE, shade=2, outline=2.5)
    details = [mirrored(grain), spine, line(steak, FISH_SKIN, 12)]
    edge = outline_of(FISH_SKIN)
    skin = placed(solid(steak, FISH_SKIN, shade=3), 2, 5)
    return Piece(steak, skin, solid(steak, flesh, details, edge=edge), y=-2)


def ham(flesh):
    joint = "M-26-46C10-52 34-30 42-12V12C34 30 10 52-26 46a31 46 0 0 1 0-92z"
    knuckle = "M36-7H46C46-19 60-17 57-5L55 0L57 5C60 17 46 19 46 7H36z"
    bone = solid(knuckle, BONE, shade=3)
    rind = solid(joint, GLAZE, lattice(20, darker(GLAZE, 0.25), 2.5), glint("M4-36q12 3 20 11", 4))
    meat = solid(ellipse(-26, 0, 25, 39), flesh, shade=3, outline=0)
    grain = line("M-38-18q5-10 14-11M-18 24q6-5 8-14M-40 12q1 9 7 14", lighter(flesh, 0.5), 2.5)
    marrow = solid(ellipse(-26, 0, 8, 10), BONE, shade=2, outline=2.5)
    cut = solid(ellipse(-26, 0, 31, 46), FAT, meat, grain, marrow, edge=outline_of(GLAZE))
    return Piece(joint, bone, rind, cut, scale=0.98)


def scallop(flesh):
    tips = ring_of(14, 0, 4, 52, 50, start=141)[:11]
    frill = "".join(f"A14 14 0 0 1 {x:.1f} {y:.1f}" for x, y in tips[1:-1])
    fan = f"M0 48L{tips[1][0]:.1f} {tips[1][1]:.1f}{frill}z"
    ribs = line("".join(f"M0 46L{x:.1f} {y:.1f}" for x, y in tips), darker(SHELL, 0.25), 2.5)
    hinge = solid(polygon([(-20, 30), (20, 30), (25, 51), (-25, 51)], 6), SHELL, shade=4)
    muscle = "M-31-10C-31-32 31-32 31-10V12C31 34-31 34-31 12z"
    top = fill(ellipse(0, -10, 31, 16), lighter(flesh, 0.5))
    fibres = line("M-20 8v9M-7 11v10M7 11v10M20 8v9M-31-10C-31 11 31 11 31-10", darker(flesh), 2)
    meat = solid(muscle, flesh, top, fibres, glint("M-20-12q4-6 14-7", 4), shade=4, outline=3.5)
    return Piece(muscle, hinge, solid(fan, SHELL, ribs, shade=4), meat)


def salami(flesh):
    fat = mix(flesh, FAT, 0.85)
    details = [
        specks(scatter(11, 0, 0, 39, 39, seed=1), fat, 4.6),
        specks(scatter(11, 0, 0, 42, 42, seed=6), fat, 2.2),
        specks(scatter(7, 0, 0, 36, 36, seed=4), PIP, 2),
        line(circle(0, 0, 47), darker(flesh, 0.25), 5),
    ]
    face = solid(circle(0, 0, 50), flesh, details, shade=3)
    return Piece(ellipse(-11, 0, 46, 50), thick_slice(darker(flesh, 0.22), face))


MEATS = (
    Ingredient(beef, "#e04a5c", "#bb6c3e"),
    Ingredient(chicken, "#ffc4ae", "#eda044"),
    Ingredient(shrimp, "#ffa88e", "#ff8544"),
    Ingredient(meatball, "#bf7658", "#b46a38"),
    Ingredient(sausage, "#f28c7c", "#cc6236"),
    Ingredient(bacon_roll, "#ee6676", "#c44e34"),
    Ingredient(salmon, "#ff8457", "#f7a472"),
    Ingredient(ham, "#ff94a8", "#ee8878"),
    Ingredient(scallop, "#fff0e2", "#ffd68c"),
    Ingredient(salami, "#cc3c50", "#b8442e"),
)
