"""The banners for our other games, and the strip they lie on."""

from kit import WHITE, Picture, darker, fill, gradient, group, line, placed, rounded_rect, text
from pictures.palette import CORAL, PAPER

from .siblings import SIBLINGS

BANNER = (728, 90)
STRIP_HEIGHT = 102

# Where the hero, the name and the emblem stand in each set; the right end is left to the button.
LAYOUTS = {"banner_ad_": (-296, -106, 98), "banner_ad_h4w": (116, -82, -286)}


def game_name(sibling, size):
    return group(
        text(sibling.name, 0, 0, size, WHITE, WHITE, size * 0.3),
        text(sibling.name, 0, 0, size, WHITE, darker(sibling.colour, 0.3), size * 0.2),
    )


def banner(sibling, hero_x, name_x, emblem_x):
    box = rounded_rect(0, 0, *BANNER, 0)
    return group(
        fill(box, gradient(*sibling.sky)),
        placed(sibling.ground(BANNER[0]), y=47),
        placed(sibling.emblem(), emblem_x, 1, 0.82),
        placed(sibling.hero(), hero_x, 4, 0.52),
        placed(game_name(sibling, 54), name_x, -5),
        line(box, darker(sibling.colour, 0.3), 5),
    )


def strip(width):
    """A gingham ribbon."""
    box = rounded_rect(0, 0, width, STRIP_HEIGHT, 0)
    columns = "".join(rounded_rect(x, 0, 20, STRIP_HEIGHT, 0) for x in range(-520, 521, 40))
    rows = "".join(rounded_rect(0, y, width, 20, 0) for y in (-40, 0, 40))
    checks = [fill(stripes, CORAL, 0.35) for stripes in (columns, rows)]
    hems = line(rounded_rect(0, 0, width + 20, STRIP_HEIGHT, 0), darker(CORAL), 6)
    return group(fill(box, PAPER), checks, hems)


def assets():
    for prefix, layout in LAYOUTS.items():
        for number, sibling in enumerate(SIBLINGS, 1):
            yield Picture(f"{prefix}{number}.png", BANNER, banner(sibling, *layout))
    yield Picture("banner_touch.png", BANNER)
    yield Picture("block_landscape.png", (1024, STRIP_HEIGHT), strip(1024))
    yield Picture("block_portraint.png", (768, STRIP_HEIGHT), strip(768))
