"""The backyard behind every scene, and the screens that cover it."""

from kit import WHITE, Picture, ellipse, fill, gradient, ground_shadow, group, placed, star

from ..kitchen.grill import bars, kettle
from .garden import (
    LILAC, PINK, apple_tree, birdhouse, blossom, butterfly, daisy, fence, grass_clump, hedge, lawn,
    sunflower, tulip,
)
from .sky import birds, clouds, glow, hills, rays, sky, swags
from .stage import HEIGHT, band, on_screen
from .tables import title_table

DARK_TREE, LIGHT_TREE = "#72c866", "#8ad46a"
TITLE_COALS = (777, 529)
TITLE_GRILL_SCALE = (0.645, 0.77)


def backyard(fence_foot, behind, in_front):
    """Sky, hills, fence and lawn, with things standing behind the fence and in front of it."""
    horizon = fence_foot - 144
    return group(
        sky(horizon),
        hills(horizon),
        behind,
        lawn(fence_foot - 12),
        placed(fence(), 0, fence_foot),
        in_front,
        placed(hedge(), 0, fence_foot),
    )


def sunflowers(x, y, taller=0):
    """Three of them, side by side."""
    plants = ((-46, 84), (0, 122), (44, 96))
    return [placed(sunflower(height + taller), x + dx, y) for dx, height in plants]


def flower_border():
    """Long grass and flowers along the bottom left of the screen."""
    flowers = (
        (24, tulip(92, "#ff7d86")),
        (66, daisy(64)),
        (108, tulip(74, "#ffd23e")),
        (152, daisy(44)),
        (194, tulip(42, LILAC)),
    )
    return group(
        [placed(grass_clump("#45a644"), x, HEIGHT, 1.25 - x / 420) for x in range(0, 280, 46)],
        [placed(flower, x, HEIGHT) for x, flower in flowers],
        [placed(grass_clump("#7fd25c"), x, HEIGHT, 0.75 - x / 800) for x in range(20, 300, 44)],
    )


def cooking_yard():
    """Behind every level; the middle of the sky stays calm for the bar and the skewer."""
    behind = [
        clouds((760, 200, 1), (250, 250, 0.7), (520, 118, 0.45)),
        placed(birds(), 560, 262),
        placed(apple_tree(DARK_TREE), 78, 440),
        placed(apple_tree(LIGHT_TREE), 884, 450, 0.8),
        placed(birdhouse(), 992, 480, 0.8),
    ]
    return group(
        backyard(490, behind, sunflowers(80, 490, taller=56)),
        [placed(blossom(), *spot) for spot in ((40, 600), (140, 640), (92, 560, 0.75))],
        placed(butterfly(PINK), 222, 300, 0.9, 20),
        swags(),
    )


def title_yard():
    """A laid table on the left and the lit grill on the right."""
    behind = [
        clouds((900, 120, 0.9), (130, 130, 0.7), (560, 150, 0.6)),
        placed(apple_tree(DARK_TREE), 120, 380, 0.9),
        placed(apple_tree(LIGHT_TREE), 950, 384, 0.85),
    ]
    return group(
        backyard(420, behind, sunflowers(900, 424)),
        swags(),
        title_table(),
        ground_shadow(ellipse(790, 770, 200, 40), 0.14),
        placed(kettle(), *TITLE_COALS, TITLE_GRILL_SCALE),
        placed(butterfly("#ffd23e"), 566, 676, 1, -20),
        [placed(blossom(), *spot) for spot in ((170, 738), (290, 730, 0.8), (520, 724))],
    )


def party_yard():
    """The fence stands high, to show above the big table."""
    behind = [
        clouds((330, 122, 0.75), (690, 112, 0.6)),
        placed(apple_tree(DARK_TREE), 196, 300, 0.8),
        placed(apple_tree(LIGHT_TREE), 812, 300, 0.8),
        placed(birdhouse(), 620, 330, 0.85),
    ]
    return group(backyard(330, behind, sunflowers(360, 330)), swags(10, 28))


def sunrise():
    """Warm light with confetti, above a bank of clouds."""
    confetti = [
        placed(
            fill(star(0, 0, 13, rounding=3), (WHITE, "#ff8a5c", WHITE)[i % 3], 0.7),
            i * 0.618 % 1 * 1000 + 14,
            24 + i * 17,
            0.7 + i % 4 * 0.25,
            i * 29,
        )
        for i in range(36)
    ]
    bank = [(x, 750 - abs(x - 512) * 0.09, 1.7) for x in (30, 990, 220, 800, 410, 610)]
    return group(
        fill(band(0, HEIGHT), gradient("#ffb84a", "#ffd966", "#ffbd7a")),
        confetti,
        placed(glow(480), 512, 303),
        group(placed(clouds(*bank), 90, -40), opacity=0.45),
        clouds(*bank),
        fill(band(718, HEIGHT), WHITE),
    )


def assets():
    yield on_screen("bg.png", cooking_yard())
    yield on_screen("bg1.png", flower_border())
    yield on_screen("play_bg.png", title_yard())
    yield Picture("play_bg1.png", (400, 200), placed(bars(), scale=TITLE_GRILL_SCALE))
    yield on_screen("BG_LevelSelection.png", party_yard())
    yield on_screen("loading_bg.png", sunrise())
    yield Picture("loading_rays.png", (1000, 1000), rays(14, 496, 0.8, WHITE))
    yield on_screen("black_screen.png", fill(band(0, HEIGHT), "#000000"))
