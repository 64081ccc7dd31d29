"""Fruit to serve beside a meal. Each portion fills a box of 120 by 100 and casts no shadow."""

from kit import (
    CREAM, Picture, blob, circle, darker, dashes, ellipse, fill, glint, ground_shadow, group,
    lighter, line, placed, polygon, radial, rod, rounded_rect, scatter, solid, specks, spokes, star,
)

LEAF, BARK, PIP, PITH = "#5cbf4a", "#8a5632", "#43202a", "#fff3cf"
RED, CHERRY, BLUSH, MELON, RIND = "#f0433e", "#d42246", "#f5504e", "#ff566c", "#3ea84e"
YELLOW, ORANGE, PEACH, MANGO = "#ffd83d", "#ff9a26", "#ffb27d", "#ffbe2e"
GRAPE, PLUM, BLUEBERRY = "#9a58d4", "#93377f", "#5570d8"
AMBER, MELON_PITH = "#c9791e", "#e6f8c0"
KIWI, FUZZ, PEAR, HUSK = "#8ed03e", "#a87a48", "#c3dc4a", "#94603a"

STRAWBERRY = "M0-25C20-35 35-21 31-2C28 16 12 36 0 36C-12 36-28 16-31-2C-35-21-20-35 0-25z"
APPLE = "M0-23C18-37 43-26 42 2C41 28 22 48 7 41Q0 38-7 41C-22 48-41 28-42 2C-43-26-18-37 0-23z"


def leaf(x, y, length, rotate=0, colour=LEAF):
    """Grows from (x, y) to the right, before it is turned."""
    w = length * 0.42
    blade = f"M0 0Q{length * 0.4}-{w * 1.3} {length} 0Q{length * 0.4} {w * 1.3} 0 0z"
    vein = line(f"M0 0H{length * 0.68}", darker(colour, 0.35), 1.8)
    return placed(solid(blade, colour, vein, shade=3, outline=3), x, y, rotate=rotate)


def stalk(path, colour=BARK, width=3.5):
    return rod(path, colour, width, outline=2)


def shine(x, y, r):
    """The glint at the upper left of a round thing."""
    arc = f"M{x - r * 0.7:.1f} {y - r * 0.2:.1f}q{r * 0.1:.1f} {-r * 0.38:.1f} "
    return glint(f"{arc}{r * 0.42:.1f} {-r * 0.48:.1f}", min(5, 1.5 + r / 9))


def ball(x, y, r, colour, *details):
    body = solid(circle(x, y, r), colour, *details, shade=2 + r / 8, outline=3.5)
    return body + shine(x, y, r)


def blush(x, y, r, colour=BLUSH):
    return fill(circle(x, y, r), radial((colour, 0.95), (colour, 0.7), (colour, 0)))


def pip(x, y, size=1, rotate=0, colour=PIP):
    return placed(fill("M0-4.5C4 0 3.4 4 0 4C-3.4 4-4 0 0-4.5z", colour), x, y, size, rotate)


def lattice(step, colour, width=2):
    """Crossed diagonals, to be clipped by whatever wears them."""
    cuts = (f"M{x - 60} -60l120 120M{x + 60} -60l-120 120" for x in range(-6 * step, 110, step))
    return line("".join(cuts), colour, width)


def orange_slice(r, flesh=ORANGE):
    """The cut face of any citrus fruit."""
    corners = [(0.1, 0), (0.76, -0.27), (0.83, 0), (0.76, 0.27)]
    wedge = polygon([(x * r, y * r) for x, y in corners], r / 8)
    segment = fill(wedge, lighter(flesh, 0.1)) + glint(f"M{r * 0.5} -1l{r * 0.16} -1", r / 18)
    segments = [placed(segment, rotate=turn) for turn in range(12, 360, 45)]
    pith = fill(circle(0, 0, r * 0.87), PITH)
    return solid(circle(0, 0, r), flesh, pith, segments, shade=2, outline=3.5)


def kiwi_slice(r, flesh=KIWI):
    seeds = [placed(pip(0, r * 0.46, r / 62), rotate=turn) for turn in range(0, 360, 26)]
    face = [
        fill(circle(0, 0, r * 0.9), radial(PITH, lighter(flesh, 0.25), flesh)),
        line(spokes(14, r * 0.2, r * 0.74, start=-77), lighter(flesh, 0.55), r / 20),
        fill(ellipse(0, 0, r * 0.27, r * 0.23), PITH),
    ]
    return solid(circle(0, 0, r), FUZZ, face, seeds, shade=2, outline=3.5)


def strawberry_body(flesh):
    rows = ((-7, (-21, -7, 7, 21)), (6, (-14, 0, 14)), (18, (-7, 7)), (28, (0,)))
    seeds = [pip(x, y, 0.55, 180, "#ffe9a0") for y, row in rows for x in row]
    return solid(STRAWBERRY, flesh, seeds, glint("M-26-10q0-6 3-9", 3.5), shade=5, outline=3.5)


def strawberry_top():
    crown = "M0-34Q-14-39-25-27Q-19-24-14-25Q-17-19-15-13Q-8-15-5-20Q-3-14 1-11Q5-15 6-20"
    crown += "Q10-15 17-14Q18-20 14-25Q20-24 25-28Q14-39 0-34z"
    return stalk("M0-32q0-6 3-9", LEAF) + solid(crown, LEAF, shade=2, outline=3)


def strawberry():
    return strawberry_body(RED) + strawberry_top()


def watermelon():
    def half(r):
        return f"M{-r} -22a{r} {r * 1.12} 0 0 0 {2 * r} 0z"

    spots = ((-28, -9), (-10, -8), (10, -8), (28, -9), (-18, 8), (0, 12), (18, 8))
    seeds = [pip(x, y, 1.05, -x) for x, y in spots]
    flesh = [fill(half(48), MELON_PITH), solid(half(43), MELON, seeds, shade=4, outline=0)]
    return placed(solid(half(55), RIND, flesh, glint("M-35-16h22", 3.5), shade=2), 0, 2, 1, -8)


def strawberries():
    return placed(strawberry(), 23, -3, 0.95, 18) + placed(strawberry(), -19, 4, 1.08, -14)


def banana():
    skin = "M-4-6L4-6L5 8C20 26 50 30 82 14Q90 14 87 22C70 50 20 54 2 28C-4 20-3 12-4-6z"
    ridge = line("M1 12C10 40 56 42 85 19", darker(YELLOW, 0.22), 2.2)
    ends = fill(circle(88, 17, 6) + circle(0, -9, 8), BARK)
    finger = solid(skin, YELLOW, ridge, ends, glint("M18 26q10 5 22 5", 3), shade=4, outline=3.5)
    fingers = ((0.92, -14), (1, 4), (0.96, 24))
    return group([placed(finger, -36, -19, scale, turn) for scale, turn in fingers])


def apple_top():
    return leaf(2, -31, 30, -18) + stalk("M0-20q-1-13-6-21")


def apple():
    dimple = line("M-9-20q9 6 18 0", darker(RED, 0.4), 2.5)
    return solid(APPLE, RED, blush(-14, -4, 26, "#ff8a5c"), dimple, shine(-3, 0, 38)) + apple_top()


def grapes(skin=GRAPE):
    rows = ((-14, (-27, 27, -9, 9)), (33, (0,)), (19, (-11, 11)), (2, (-21, 21, 0)))
    shades = (skin, lighter(skin, 0.1))
    berries = [ball(x, y, 12.5, shades[i % 2]) for y, row in rows for i, x in enumerate(row)]
    top = [leaf(1, -30, 30, -6), leaf(-1, -30, 26, 192), stalk("M0-24q-2-10 3-18")]
    return placed([berries, top], 0, 0, 1, -10)


def orange():
    pores = specks(scatter(14, -8, 8, 26, 24), darker(ORANGE, 0.16), 1.3)
    whole = [ball(-17, 2, 37, ORANGE, pores), leaf(-16, -32, 32, -14), stalk("M-17-30v-6", LEAF)]
    return group(whole, placed(orange_slice(28), 27, 15))


def cherries():
    def cherry(x, y, path):
        dimple = line(f"M{x - 6} {y - 15}q6 5 12 0", darker(CHERRY, 0.45), 2.2)
        return ball(x, y, 24, CHERRY, dimple) + stalk(path, LEAF, 2.5)

    right = cherry(26, 16, "M26 1Q22-24 4-41")
    return group(right, cherry(-24, 19, "M-24 4Q-20-24 4-41"), leaf(4, -40, 38, 14))


def pineapple_skin(path, colour=MANGO):
    eyes = [(x + 8 * (y % 16 == 0), y) for y in range(-40, 48, 8) for x in range(-48, 49, 16)]
    return solid(path, colour, lattice(16, AMBER), specks(eyes, AMBER, 1.5), shade=5, outline=3.5)


def pineapple_crown(x, y):
    blade = solid("M-7 4Q-9-16 0-32Q9-16 7 4z", RIND, shade=3, outline=3)
    fan = ((-62, 0.85), (62, 0.85), (-30, 0.98), (30, 0.98), (0, 1.1))
    return group([placed(blade, x, y, scale, turn) for turn, scale in fan])


def pineapple():
    body = pineapple_skin(rounded_rect(0, 14, 58, 68, 28)) + shine(2, 8, 28)
    return placed([pineapple_crown(0, -18), body], 3, 0, 0.97, 28)


def kiwi():
    hairs = dashes(scatter(34, 0, 0, 34, 27), "l3 1", darker(FUZZ, 0.3), 1.4)
    whole = solid(ellipse(0, 0, 39, 31), FUZZ, hairs)
    return placed(whole, 18, -1, 1, 50) + placed(kiwi_slice(35), -20, 8)


def pear():
    skin = "M0-33C16-33 16-17 23-6C30 3 36 10 35 22C33 50-33 50-35 22C-36 10-30 3-23-6"
    skin += "C-16-17-16-33 0-33z"
    freckles = specks(scatter(7, 12, 22, 13, 11), darker(PEAR, 0.3), 1.2)
    gleam = glint("M-26 20q0-8 6-15M-10-16q1-6 4-9", 4.5)
    body = solid(skin, PEAR, blush(14, 20, 26, MANGO), freckles, gleam)
    return placed([body, leaf(1, -37, 29, -2), stalk("M0-30q0-8-5-13")], 0, 0, 1, 8)


def peach():
    skin = "M0-26C22-40 46-22 43 6C41 30 18 38 3 44C-14 40-41 32-43 6C-46-22-22-40 0-26z"
    cleft = line("M0-26C16-10 16 22 3 43", darker(BLUSH, 0.2), 2.6)
    body = solid(skin, PEACH, blush(26, -4, 42, "#ff6a6a"), cleft, shine(-4, 0, 38))
    return group(body, leaf(0, -28, 34, -20), leaf(0, -28, 27, 205), stalk("M0-26v-9"))


def blueberries():
    def berry(x, y, turn):
        crown = solid(star(0, 0, 7, inner=0.55, rounding=1), darker(BLUEBERRY, 0.4), outline=0)
        return ball(x, y, 18.5, BLUEBERRY, placed(crown, x + 4, y - 3, 1, turn))

    heap = ((0, -24, 0), (-19, -1, 20), (19, -2, 45), (-36, 22, 10), (36, 22, 30), (0, 25, 55))
    return group(leaf(12, -20, 38, -28), leaf(-12, -16, 32, 205), [berry(*spot) for spot in heap])


def mango():
    skin = "M-8-34C18-42 36-20 30 4C24 30-4 46-26 40C-42 35-41 20-39 6C-37-12-28-28-8-34z"
    whole = solid(skin, MANGO, blush(12, -26, 40), blush(-34, 36, 26, KIWI), shine(0, -4, 32))
    cubes = [
        solid(rounded_rect(x, y, 14, 14, 3), MANGO, shade=3, outline=2.2, edge=AMBER)
        for x, y in ((-7, -13), (7, -13), (-18, -2), (18, -2), (-6, 1), (7, 1))
    ]
    cheek = [solid(blob([(-28, -2), (0, -8), (28, -2), (16, 14), (-16, 14)]), BLUSH), cubes]
    top = [leaf(0, -35, 36, 8, RIND), stalk("M0-32l1-8")]
    return placed([whole, top], -12, 1) + placed(cheek, 27, 26, 1, -8)


def plums():
    def plum(colour):
        cleft = line("M2-32C16-16 16 14 4 32", darker(colour, 0.35), 2.4)
        skin = "M0-29C18-37 30-18 29 2C28 22 14 33 0 33C-14 33-28 22-29 2C-30-18-18-37 0-29z"
        bloom = blush(-10, -8, 22, lighter(GRAPE, 0.1))
        return solid(skin, colour, bloom, cleft, shine(0, -2, 28)) + stalk("M0-27q0-8 3-12")

    back = [plum(darker(PLUM, 0.1)), leaf(2, -35, 28, 180)]
    return placed(back, 24, 2, 0.98, 14) + placed(plum(PLUM), -23, 9, 1.04, -14)


def coconut():
    def fibres(x, y):
        return dashes(scatter(20, x, y, 33, 30, seed=2), "q2 4 0 8", darker(HUSK, 0.3), 1.6)

    eyes = specks([(-24, -12), (-11, -16), (-15, -4)], PIP, 3.8)
    whole = ball(-19, 1, 36, HUSK, fibres(-19, 1), eyes)
    hollow = solid(ellipse(0, 1, 24, 9), "#e8dccb", shade=-3, outline=0)
    half = [
        solid("M-35 0C-35 42 35 42 35 0z", HUSK, fibres(0, 8), outline=3.5),
        solid(ellipse(0, 0, 35, 17), HUSK, fill(ellipse(0, 0, 31, 14), CREAM), hollow, outline=3.5),
    ]
    return whole + placed(half, 20, 11, 1, 12)


PORTIONS = (
    watermelon, strawberries, banana, apple, grapes, orange, cherries, pineapple,
    kiwi, pear, peach, blueberries, mango, plums, coconut,
)  # fmt: skip


def assets():
    for number, portion in enumerate(PORTIONS, 1):
        drawing = ground_shadow(ellipse(2, 41, 42, 7)) + portion()
        yield Picture(f"fruits{number}.png", (120, 100), placed(drawing, scale=0.98))
        yield Picture(f"fruit_thumb{number}.png", (92, 88), placed(drawing, scale=0.75))
