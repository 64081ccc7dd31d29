"""Tables, drawn where they stand on the screen."""

import random
from dataclasses import dataclass

from kit import (
    CREAM, INK, WHITE, circle, clipped, darker, ellipse, fill, gradient, ground_shadow, group,
    lighter, line, placed, polygon, rounded_rect, solid,
)

from .stage import HEIGHT, WIDTH, band, on_screen

PINE = "#f2cd92"
OAK = "#c08a52"
RED_CHECK = "#ff5d5d"
MINT = "#4fcb9c"


@dataclass(frozen=True)
class Top:
    """A table top in perspective: its middle, and the height and half-width of both edges."""

    x: float
    back: float
    back_reach: float
    front: float
    front_reach: float

    def at(self, across, near):
        """The point `across` from -1 to 1 and `near` from 0 at the back to 1 at the front."""
        depth = near * (0.75 + 0.25 * near)
        reach = self.back_reach + (self.front_reach - self.back_reach) * depth
        return self.x + across * reach, self.back + (self.front - self.back) * depth

    def strip(self, left, right, drop):
        """The corners of a strip that runs from the back, over the front edge and `drop` down."""
        (x0, y), (x1, _) = self.at(left, 1), self.at(right, 1)
        hanging = [(x1, y), (x1, y + drop), (x0, y + drop), (x0, y)]
        return [self.at(left, 0), self.at(right, 0), *hanging]

    def row(self, far, near):
        """The outline of a band from side to side."""
        return band(self.at(0, far)[1], self.at(0, near)[1])


def gingham(top, colour, columns, rows, opacity):
    """Checks woven from crossing stripes."""
    step = 2 / columns
    down = [top.strip(i * step - 1, (i + 0.5) * step - 1, 120) for i in range(columns)]
    across = [top.row((i + 0.25) / rows, (i + 0.75) / rows) for i in range(rows + 1)]
    return group(fill("".join(weave), colour, opacity) for weave in (map(polygon, down), across))


def polka_dots(top, columns, rows):
    """White spots, growing towards the front."""
    spots = (
        ellipse(*top.at((2 * i + row % 2) / columns - 1, (row + 0.5) / rows), 10 + row, 5 + row)
        for row in range(rows)
        for i in range(columns + 1)
    )
    return fill("".join(spots), WHITE, 0.7)


def cloth(top, drop, colour, pattern, accent, trim=WHITE):
    """A lace-trimmed cloth, shaded with `accent`, that hangs `drop` over the front edge."""
    shape = polygon(top.strip(-1, 1, drop), 14)
    count, hem = round(top.front_reach / 18), top.front + drop
    lace = [top.at((2 * i + 1) / count - 1, 1)[0] for i in range(count)]
    scallops = "".join(ellipse(x, hem - 3, top.front_reach / count, 17) for x in lace)
    return group(
        placed(ground_shadow(scallops, 0.14), 2, 7),
        fill(scallops, trim),
        fill("".join(circle(x, hem + 6, 2.8) for x in lace), INK, 0.16),
        clipped(
            shape,
            fill(shape, colour),
            pattern,
            fill(band(top.back, top.back + 70), gradient((accent, 0.3), (accent, 0))),
            fill(band(top.back, top.back + 6), accent, 0.8),
            fill(band(top.front, hem), gradient((darker(accent), 0.42), (accent, 0.26))),
            fill(band(top.front - 4, top.front), WHITE, 0.5),
        ),
    )


def legs(top, *places):
    """Wooden legs from under the front edge to beyond the screen."""
    leg = fill(rounded_rect(0, 100, 46, 200, 0), gradient(darker(OAK, 0.35), OAK, OAK))
    leg += fill(rounded_rect(17, 100, 12, 200, 0), INK, 0.12)
    shade = ground_shadow(ellipse(top.x, top.front + 70, top.front_reach, 86), 0.16)
    return shade + group(placed(leg, x, top.front) for x in places)


def planks(edges, colour):
    """Boards from side to side between the given heights, with grain and knots."""
    chance = random.Random(len(edges))
    boards = []
    for i, (far, near) in enumerate(zip(edges, edges[1:])):
        tone = lighter(colour, 0.16 * (i % 2))
        grain = ""
        for x in range(-60 + i % 3 * 50, WIDTH, 190):
            y, bend = chance.uniform(far + 12, near - 12), chance.uniform(-6, 6)
            grain += f"M{x} {y:.1f}q40 {bend:.1f} 80 0t{chance.uniform(40, 90):.0f} 0"
        knot = (i * 0.618 + 0.12) % 1 * WIDTH, (far + near) / 2
        boards += [
            fill(band(far, near), tone),
            line(grain + ellipse(*knot, 20, 7) + ellipse(*knot, 8, 2), OAK, 2.5, 0.3),
            fill(band(far, far + 4), CREAM, 0.5),
            fill(band(near - 3, near), OAK, 0.55),
        ]
    return group(boards, fill(band(edges[0], edges[0] + 5), OAK, 0.8))


def herb_sprig():
    """A sprig lying on the worktop."""
    leaf = fill("M0 0q6-20 30-18q-4 20-30 18z", "#86c866") + line("M4-2l17-11", "#b9e49a", 1.5)
    pairs = [placed(leaf, x, 0, (1, side)) for x in (-24, 0, 24) for side in (1, -1)]
    return group(line("M-46 2L36 0", "#6fb058", 3.5), pairs, placed(leaf, 34, 0, 1, 32))


def tea_towel():
    """A folded towel with red stripes."""
    shape = rounded_rect(0, 0, 190, 170, 12)
    stripes = line("M-100-58h200M-100 58h200", "#ff9c94", 12)
    stripes += line("M-100-42h200M-100 42h200M-70-90v180M70-90v180", "#ff9c94", 4)
    return group(
        placed(ground_shadow(shape, 0.1), 6, 12),
        placed(fill(shape, "#eee0d0"), 3, 6),
        clipped(shape, fill(shape, CREAM), stripes),
    )


def side_table():
    """Where the tools wait; outlined, since it stands among them."""
    top = Top(908, 578, 112, 698, 146)
    shape = polygon(top.strip(-1, 1, 38), 14)
    hanging = fill(band(top.front, HEIGHT), INK, 0.15)
    return group(
        [solid(rounded_rect(x, 745, 24, 90, 6), "#b9783f") for x in (824, 996)],
        solid(shape, CREAM, gingham(top, RED_CHECK, 6, 3, 0.5), hanging, shade=0),
    )


def worktop():
    """Pale boards, with a towel and herbs out of the way."""
    return group(
        planks((380, 428, 482, 542, 608, 682, 772), PINE),
        placed(placed(tea_towel(), rotate=-16), 46, 660, (1, 0.8)),
        placed(herb_sprig(), 84, 446, (1, 0.8), -18),
        placed(herb_sprig(), 800, 716, (1.15, 0.95), 196),
    )


def serving_table():
    """Under the finished meal."""
    top = Top(512, 366, 530, 696, 640)
    checks = gingham(top, MINT, 11, 5, 0.34)
    return legs(top, 110, 914) + cloth(top, 40, CREAM, checks, MINT)


def skewer_table():
    """Boards with a thick front edge."""
    return group(
        planks((474, 522, 578, 642, 716), PINE),
        fill(band(716, HEIGHT + 4), gradient("#dba868", OAK)),
        fill(band(714, 719), CREAM, 0.6),
    )


def buffet_table():
    """Under the row of plates."""
    top = Top(512, 374, 540, 684, 620)
    spotted = cloth(top, 48, "#ffdf82", polka_dots(top, 13, 7), "#ffab38", trim="#ff8f86")
    return legs(top, 110, 914) + spotted


def party_table():
    """Under the two platters."""
    top = Top(512, 288, 530, 596, 610)
    checks = gingham(top, RED_CHECK, 11, 5, 0.32)
    return legs(top, 120, 904) + cloth(top, 66, CREAM, checks, RED_CHECK)


def title_table():
    """Under the title's platter and drink."""
    top = Top(200, 372, 250, 636, 310)
    checks = gingham(top, RED_CHECK, 7, 4, 0.36)
    return legs(top, 40, 440) + cloth(top, 44, CREAM, checks, RED_CHECK)


def assets():
    tables = (
        ("small_table.png", side_table(), (300, 224), (908, 656)),
        ("screen2_table.png", worktop(), (1024, 520), (512, 637)),
        ("decoration_table.png", serving_table(), (1100, 480), (483, 602)),
        ("skewer_table.png", skewer_table(), (1024, 400), (512, 673)),
        ("selection_table.png", buffet_table(), (1160, 420), (554, 580)),
    )
    for name, drawing, size, centre in tables:
        yield on_screen(name, drawing, size=size, centre=centre)
    yield on_screen("BG_LevelSelection_table.png", party_table())
