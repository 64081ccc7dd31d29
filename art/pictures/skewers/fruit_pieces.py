"""The nine pieces of fruit."""

from kit import (
    circle, circles, darker, ellipse, fill, glint, lighter, line, mix, outline_of, placed, ring_of,
    solid, specks, spokes,
)
from pictures import fruits
from pictures.fruits import (
    AMBER, BARK, BLUSH, FUZZ, MANGO, MELON_PITH, PITH, RED, RIND, ball, blush, leaf, pip, stalk,
)

from .piece import Ingredient, Piece, thick_slice

STONE = "#a8502e"
SLICE = ellipse(-11, 0, 46, 50)


def pineapple(flesh):
    chunk = "M-36-40H-6C44-40 44 40-6 40H-36a21 40 0 0 1 0-80z"
    fibres = line(spokes(14, 14, 31), darker(flesh, 0.14), 2.4)
    inside = [fibres, fill(circle(0, 0, 10), PITH), line(circle(0, 0, 40), AMBER, 9)]
    cut = placed(solid(circle(0, 0, 40), flesh, inside, shade=2, outline=0), -36, 0, (0.52, 1))
    rim = ellipse(-36, 0, 21, 40)
    crown = placed(fruits.pineapple_crown(0, 0), 24, 0, 1.08, 90)
    body = [crown, fruits.pineapple_skin(chunk), cut, line(rim, outline_of(MANGO), 3.5)]
    return Piece(chunk, body, glint("M-10-31q12 0 20 8", 4), scale=0.94, rotate=-28, y=-3)


def strawberry(flesh):
    body, top = fruits.strawberry_body(flesh), fruits.strawberry_top()
    return Piece(fruits.STRAWBERRY, body, top=top, scale=1.45, rotate=50, x=-1, y=3)


def apple(flesh):
    core = "M0-10C18-8 18 22 0 26C-18 22-18-8 0-10z"
    inside = [
        fill(core, mix(flesh, MANGO, 0.3)),
        line("M0-22V38", darker(flesh, 0.16), 1.6),
        [pip(x, 9, 1.25, -3 * x) for x in (-6, 6)],
        line(fruits.APPLE, RED, 11),
    ]
    half = solid(fruits.APPLE, flesh, inside, shade=4, outline=3.2, edge=outline_of(RED))
    skin = placed(solid(fruits.APPLE, RED, outline=3.2), 9, 0)
    return Piece(fruits.APPLE, skin, half, top=fruits.apple_top(), scale=1.19, x=-5, y=1)


def banana(flesh):
    peel = "M-40-14C-10-4 20-10 36-36L38-48L50-48L50-34C64 14 14 56-42 42z"
    ridges = line("M-26 6Q26 12 43-34M-26 28Q40 30 48-30", darker(flesh, 0.2), 2.5)
    tip = fill("M30-54h26v13H30z", BARK)
    body = solid(peel, flesh, ridges, tip, glint("M-10-2q18-1 30-10", 4))
    seeds = specks(ring_of(6, 0, 0, 6, 10), BARK, 1.6)
    pulp = [fill(ellipse(0, 0, 14, 23), PITH), line(spokes(3, 0, 8), darker(PITH), 2), seeds]
    cut = solid(ellipse(0, 0, 18, 28.5), flesh, pulp, shade=2, outline=3.5)
    return Piece(peel, body, placed(cut, -39, 14))


def peach(flesh):
    half = "M-6-39C20-52 46-32 45-2C44 28 14 44-6 50C-26 44-55 28-56-2C-57-32-32-52-6-39z"
    grooves = line("M-12-8q5 5 0 10t1 12M-1-9q-4 6 1 11t-2 12", darker(STONE, 0.35), 2)
    stone = solid("M-6-19C14-12 14 14-6 25C-26 14-26-12-6-19z", STONE, grooves, shade=3, outline=3)
    inside = [blush(-6, 3, 31), stone, line(half, BLUSH, 9), glint("M-43-6q1-16 12-23", 4)]
    skin = placed(solid(half, "#ff7a64", shade=4), 12, 0)
    face = solid(half, flesh, inside, shade=4, edge=outline_of(BLUSH))
    return Piece(half, skin, face, top=leaf(-4, -41, 36, -6))


def watermelon(flesh):
    wedge = "M-5-48Q0-54 5-48L57 26C30 58-30 58-57 26z"
    arc = "M-60 24C-30 58 30 58 60 24"
    spots = ((0, -22), (-12, -2), (12, -2), (-26, 16), (0, 18), (26, 16))
    inside = [
        [pip(x, y, 1.3, -x) for x, y in spots],
        line(arc, MELON_PITH, 32),
        line(arc, RIND, 20),
        glint("M-12-24l-16 23", 4),
    ]
    return Piece(wedge, solid(wedge, flesh, inside, shade=5), y=-1)


def kiwi(flesh):
    return Piece(SLICE, thick_slice(FUZZ, fruits.kiwi_slice(50, flesh)))


def orange(flesh):
    return Piece(SLICE, thick_slice(flesh, fruits.orange_slice(50, flesh)))


def grapes(flesh):
    spots = ((41, 2), (20, -13), (20, 16), (-3, -27), (-3, 30), (-27, -16), (-27, 16), (-3, 1))
    berries = [ball(x, y, 16.5, lighter(flesh, 0.08 * (i % 2))) for i, (x, y) in enumerate(spots)]
    top = [stalk("M-36 0q-10-2-18 3", width=5), leaf(-42, -2, 40, -84)]
    return Piece(circles(spots, 16), berries, top=top)


FRUITS = (
    Ingredient(pineapple, "#ffe04e", "#ffc838"),
    Ingredient(strawberry, RED, "#e83c3c"),
    Ingredient(apple, "#fff6d2", "#ffdf9a"),
    Ingredient(banana, fruits.YELLOW, "#f9c236"),
    Ingredient(peach, "#ffc65a", "#ffb246"),
    Ingredient(watermelon, fruits.MELON, "#f8545a"),
    Ingredient(kiwi, fruits.KIWI, "#a2c63c"),
    Ingredient(orange, fruits.ORANGE, "#ff9020"),
    Ingredient(grapes, fruits.GRAPE, "#a056c0"),
)
