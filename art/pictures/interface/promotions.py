"""The poster, the new-game badge and the list of more games."""

from kit import (
    INK, WHITE, Picture, circle, clipped, darker, fill, glint, gradient, ground_shadow, group, line,
    mirrored, mix, outline_of, placed, radial, ring_of, rounded_rect, solid, wedges,
)
from pictures.motifs import bunting
from pictures.palette import GREEN, HAZE, ORANGE, PAPER, PARTY, PINK, PURPLE, RED, SKY, WOOD, YELLOW

from . import icons
from .banners import game_name
from .buttons import caption, rimmed, round_button
from .siblings import SIBLINGS
from .title import ribbon
from .trimmings import gold_star, hole, sparkle

# suffix: size of the panel, height of its heading, width of a row
GAME_LISTS = {"": ((832, 676), 78, 386), "1": ((752, 1020), 82, 344)}


def _card(sibling, width, height, *content):
    shape = rounded_rect(0, 0, width, height, 30)
    ground = placed(sibling.ground(width), 0, height / 2, 1.3)
    return group(
        placed(ground_shadow(shape), 5, 11),
        line(shape, WHITE, 16),
        clipped(shape, fill(shape, gradient(*sibling.sky)), ground, content),
        line(shape, outline_of(sibling.colour), 4),
    )


def _tall_card(sibling):
    return _card(
        sibling, 248, 420,
        placed(sibling.emblem(), 0, -152, 1.1),
        placed(sibling.hero(), 0, 14, 1.36),
        placed(game_name(sibling, 48), 0, 162),
    )


def _wide_card(sibling):
    return _card(
        sibling, 560, 196,
        placed(sibling.hero(), -168, 6, 1.08),
        placed(sibling.emblem(), 104, -42, 1.05),
        placed(game_name(sibling, 64), 104, 40),
    )


def poster(width, height, cards):
    flags = mirrored(bunting(width / 4 - 13, 32 - height / 2, width / 2 - 26, 24, 8, 30))
    face = rounded_rect(0, 0, width - 52, height - 56, 26)
    return group(
        placed(rimmed(width - 4, height - 8, ORANGE, corner=50), y=-1),
        clipped(face, fill(face, "#ffe9a8"), fill(wedges(16, 700), WHITE, 0.45), flags),
        line(face, outline_of(ORANGE), 4),
        placed(ribbon("More games", PURPLE, 50, 34), 0, 122 - height / 2, 1.7),
        cards,
    )


def landscape_poster():
    cards = (placed(_tall_card(s), 274 * i, 70, 1, 2 * i) for i, s in enumerate(SIBLINGS, -1))
    return poster(900, 670, cards)


def portrait_poster():
    cards = (placed(_wide_card(s), 0, 72 + 222 * i) for i, s in enumerate(SIBLINGS, -1))
    return poster(670, 900, cards)


def present():
    """Stands in for a game whose icon has not arrived."""
    loop = solid("M0 -20C4 -46 32 -42 26 -26Q22 -18 0 -20z", YELLOW, shade=3, outline=3)
    band = fill(rounded_rect(0, 0, 13, 90, 0), YELLOW)
    return group(
        mirrored(loop),
        solid(rounded_rect(0, 14, 54, 42, 6), PINK, band, shade=4, outline=3),
        solid(rounded_rect(0, -11, 66, 18, 6), PINK, band, glint("M-26 -14h11", 3), shade=3,
              outline=3),
    )


def placeholder_icon(side, corner):
    tile = rounded_rect(0, 0, side, side, corner)
    return clipped(
        tile,
        fill(tile, gradient(SKY, HAZE)),
        fill(wedges(8, side), WHITE, 0.35),
        placed(present(), y=2),
        sparkle(-36, -30, 7), sparkle(38, 24, 6),
    )


def new_game_frame():
    """Its window is a little smaller than the icon behind it."""
    window = hole(0, -13, 104, 104, 20)
    return group(
        line(rounded_rect(0, -13, 130, 130, 28), WHITE, 12),
        solid(rounded_rect(0, -13, 130, 130, 28) + window, YELLOW, shade=3, outline=3.5),
        glint("M-58 -48q0 -22 20 -23", 3.5, 0.8),
        placed(rimmed(124, 46, RED, rim=4), y=58),
        caption("New", 0, 57, 30, RED),
        gold_star(56, -66, 17, 16),
    )


def list_panel(size):
    width, height = size
    dots = "".join(
        circle(x + y % 80 / 2, y, 5) for x in range(-440, 440, 40) for y in range(-520, 520, 40)
    )
    shape = rounded_rect(0, 0, width - 8, height - 8, 34)
    return clipped(shape, fill(shape, "#f1e4ff"), fill(dots, WHITE, 0.7))


def list_frame(size, heading):
    width, height = size
    window = hole(0, (heading - 18) / 2, width - 18, height - heading - 18, 24)
    shape = rounded_rect(0, 0, width - 4, height - 4, 36) + window
    heading_y = (heading - height) / 2
    return group(
        solid(shape, PURPLE, shade=4),
        placed(glint("M0 18q2 -16 20 -18h40"), 16 - width / 2, 14 - height / 2),
        placed(icons.GAMES.on(PURPLE), -160, heading_y, 1.15),
        caption("More games", 30, heading_y - 1, 46, PURPLE),
        mirrored(gold_star(236, heading_y, 19, 12), sparkle(280, heading_y + 8, 9)),
    )


def game_row(width):
    """The icon and the name are laid on it by the list."""
    shape = rounded_rect(0, 0, width - 7, 114, 24)
    return group(
        solid(shape, PAPER, shade=4, outline=3, edge=darker(WOOD, 0.3)),
        fill(rounded_rect(59 - width / 2, 0.5, 102, 102, 21), WHITE),
        placed(round_button(29, GREEN, icons.PLAY), width / 2 - 46, 16),
        [fill(circle(130 + 22 * i - width / 2, 22, 6), colour) for i, colour in enumerate(PARTY)],
    )


def spinner():
    """Beads that grow and brighten clockwise."""
    return group(
        solid(circle(x, y, 4 + 0.75 * i), mix(RED, YELLOW, i / 8), shade=2, outline=2,
              edge=WHITE)
        for i, (x, y) in enumerate(ring_of(9, 0, 0, 35))
    )


def assets():
    yield Picture("web_poster1.png", (900, 670), landscape_poster())
    yield Picture("web_posterPortrait.png", (670, 900), portrait_poster())
    yield Picture("web_New_Game_Frame.png", (150, 170), new_game_frame())
    yield Picture("web_new_game_icon.png", (102, 102), placeholder_icon(102, 8))
    glow = radial(WHITE, WHITE, "#fff3a0", (YELLOW, 0.9), (YELLOW, 0))
    yield Picture("web_rays.png", (230, 230), fill(wedges(12, 114), glow))
    for suffix, (size, heading, row_width) in GAME_LISTS.items():
        yield Picture(f"web_moregameAlert{suffix}.png", size, list_panel(size))
        yield Picture(f"web_alert_upper{suffix}.png", size, list_frame(size, heading))
        yield Picture(f"game_box{suffix}.png", (row_width, 120), game_row(row_width))
    yield Picture("web_icon.png", (96, 96), placeholder_icon(96, 18))
    screen = (1024, 768)
    yield Picture("web_connecting_alert.png", screen, fill(rounded_rect(0, 0, *screen, 0), INK))
    yield Picture("web_progress_loading.png", (96, 96), spinner())
