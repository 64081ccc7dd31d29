"""What is shaken or poured over a food. Each function draws only what is added."""

from kit import WHITE, circle, clipped, fill, glint, group, line, outline_of, placed, polygon

SALT_EDGE = "#a98f98"
PEPPERCORN = "#33201c"
CHILI = "#e5231b"
CHILI_SEED = "#ffd95a"
GARLIC = "#fff2bf"
SUGAR = "#c47a2c"
SUGAR_SPARKLE = "#ffe0a0"
HERB = "#4f9e35"
SAUCE = "#b5361a"

_CRYSTAL = polygon([(-3, -3), (3, -3), (3, 3), (-3, 3)], 1.2)
_FLAKE = polygon([(-5, -2), (1, -4), (5.5, 1), (-2, 3.5)], 1.5)


def _bit(path, colour, edge=None):
    return line(path, edge or outline_of(colour), 2, 0.8) + fill(path, colour)


def salt(food):
    return food.sprinkled(_bit(_CRYSTAL, WHITE, SALT_EDGE), 16, 11)


def pepper(food):
    cracked = placed(fill(_FLAKE, PEPPERCORN), scale=(0.6, 0.75))
    dust = fill(circle(0, 0, 1.3), PEPPERCORN)
    return food.sprinkled(cracked, 17, 12) + food.sprinkled(dust, 13, 13)


def chili(food):
    seeds = food.sprinkled(fill(circle(0, 0, 2), CHILI_SEED), 30, 15)
    return seeds + food.sprinkled(_bit(_FLAKE, CHILI), 21, 14)


def garlic(food):
    sliver = _bit("M-6 1Q-3 -6 7 -3Q4 6 -6 1z", GARLIC)
    return food.sprinkled(sliver, 23, 16, margin=12)


def brown_sugar(food):
    clump = [
        placed(_bit(_CRYSTAL, SUGAR), 4, 3, 0.8, 30),
        _bit(_CRYSTAL, SUGAR),
        fill(circle(-0.8, -0.8, 1.4), SUGAR_SPARKLE),
    ]
    return food.sprinkled(clump, 20, 17, margin=11)


def herbs(food):
    return food.sprinkled(_bit("M-5 0Q0 -5 5 0Q0 5 -5 0z", HERB), 34, 18)


def _zigzag(bed):
    turns = max(3, round(bed.rx / 11))
    points = [bed.at(2 * i / turns - 1, 1.5 * (-1) ** i) for i in range(turns + 1)]
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, points[1:])]
    bends = zip(points[1:], middles[1:])
    curves = "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in bends)
    return f"M{middles[0][0]:.1f} {middles[0][1]:.1f}{curves}"


def sauce(food):
    """A glossy drizzle to and fro."""
    drizzle = "".join(_zigzag(bed) for bed in food.beds)
    return group(
        line(drizzle, outline_of(SAUCE), 13),
        line(drizzle, SAUCE, 9.5),
        placed(glint(drizzle, 2.2, 0.45), -1.5, -1.5),
    )


def rubbed_in(food, stage):
    """Seasoning that has become part of the food; a marinade is streaky until it has soaked in."""
    spices = group(pepper(food), opacity=0.6)
    if not stage.marinade:
        return spices + group(salt(food), opacity=0.35)
    if stage.heat:
        return spices + herbs(food)
    smear = line("M-13 3Q0 -7 13 1", SAUCE, 11, 0.62 - stage.marinade)
    wet = glint("M-4 1Q0 -2 4 0", 2.5, stage.marinade)
    smears = clipped("".join(food.faces), food.sprinkled(smear, 27, 19, margin=12))
    return group(smears, spices, food.sprinkled(wet, 33, 20), herbs(food))
