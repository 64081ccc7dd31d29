"""The panels that ask a question by picture, and the padlock."""

from kit import (
    WHITE, Picture, circle, clipped, ellipse, fill, glint, gradient, ground_shadow, group, line,
    mirrored, outline_of, placed, polygon, rod, rounded_rect, solid, text, wedges,
)
from pictures.motifs import bunting, cloud
from pictures.palette import (
    BLUE, BROWN, CORAL, GREEN, HAZE, HILL, LAWN, ORANGE, PAPER, PINK, PURPLE, RED, SKY, STEEL, TEAL,
    WOOD, YELLOW,
)

from . import icons
from .buttons import rimmed
from .mascot import little_grill
from .trimmings import daisy, gold_star, plump_heart, sparkle

PANEL = (364, 400)


def open_padlock():
    keyhole = fill(circle(0, 8, 5) + ellipse(0, 15, 2.8, 7), BROWN)
    return group(
        rod("M12 -6v-14a12 12 0 0 1 24 0v5", STEEL, 6, 3),
        solid(rounded_rect(0, 11, 48, 38, 10), YELLOW, glint("M-17 8q0 -9 7 -9", 3.5), keyhole,
              shade=4, outline=3.5),
    )


def sprung_padlock():
    """Floats over foods that are free, so it must not look shut."""
    return group(
        placed(open_padlock(), -9, 0, 0.95),
        gold_star(-27, -22, 9, -14),
        gold_star(30, 14, 7, 14),
    )


def _sky(*colours):
    return fill(rounded_rect(0, 0, 320, 190, 0), gradient(*colours))


def _meadow(hill, lawn):
    return group(
        fill("M-160 30q70 -40 150 -6t170 -14v90h-320z", hill),
        fill("M-160 48q160 -22 320 0v50h-320z", lawn),
    )


def _arrow(x, y):
    shape = polygon([(-22, -8), (0, -8), (0, -20), (24, 0), (0, 20), (0, 8), (-22, 8)], 4)
    return placed(solid(shape, YELLOW, glint("M-16 -2h14", 3), shade=3, outline=3.5), x, y)


def _house():
    window = solid(circle(0, -22, 10), SKY, line("M0 -32v20M-10 -22h20", WHITE, 2.5), shade=0,
                   outline=3)
    door = solid("M-13 46v-26a13 13 0 0 1 26 0v26z", TEAL, fill(circle(6, 28, 2.5), YELLOW),
                 shade=3, outline=3)
    bush = solid("M24 48c-8 -22 10 -26 16 -18c14 -4 18 12 12 18z", GREEN, shade=3, outline=3)
    return group(
        ground_shadow(ellipse(2, 47, 54, 7)),
        solid(rounded_rect(-27, -42, 15, 30, 3), WOOD, shade=3, outline=3),
        solid(polygon([(-42, -12), (0, -50), (42, -12), (42, 46), (-42, 46)], 4), PAPER),
        rod("M-50 -8L0 -54L50 -8", RED, 11, 3.5),
        glint("M-42 -17l20 -19", 3),
        window,
        door,
        mirrored(bush),
    )


def going_home():
    return group(
        _sky(SKY, HAZE),
        cloud(-20, -57, 0.38),
        cloud(-112, -62, 0.27),
        _meadow(HILL, LAWN),
        ground_shadow(ellipse(-92, 68, 38, 5)),
        placed(little_grill(), -92, 18, 0.74),
        _arrow(-14, 20),
        placed(_house(), 78, 18),
        daisy(-22, 68, 8),
        daisy(6, 60, 6),
    )


def waving_goodbye():
    moon = "M6 -24A25 25 0 1 0 24 10A20 20 0 0 1 6 -24z"
    return group(
        _sky("#7f7be0", "#f9a8c8", "#ffe0a0"),
        placed(solid(moon, "#ffe98a", shade=3, outline=0), 96, -58, 0.66),
        [sparkle(*spot) for spot in ((-128, -60, 8), (-58, -66, 6), (56, -62, 7), (134, 2, 5))],
        _meadow("#a5cf92", "#74bf62"),
        ground_shadow(ellipse(6, 73, 52, 6)),
        placed(little_grill(waving=True), 6, 2, 1.04),
        line("M-100 -38q-9 14 -2 30M-111 -45q-13 20 -3 44", WHITE, 3.5),
        daisy(-112, 64, 9),
        daisy(118, 62, 8),
    )


def _television():
    screen = solid(rounded_rect(0, 0, 84, 60, 13), PURPLE, placed(icons.PLAY.on(PURPLE), scale=0.8),
                   glint("M-34 -10q0 -12 11 -12", 3.5), shade=4, outline=3)
    return group(
        ground_shadow(ellipse(0, 53, 54, 6)),
        mirrored(
            rod("M0 -40l20 -20M30 38l5 12", STEEL, 4),
            solid(circle(21, -61, 6), RED, shade=2, outline=2.5),
        ),
        solid(rounded_rect(0, 0, 108, 84, 20), TEAL),
        screen,
    )


def unlocking():
    return group(
        _sky("#ffe9a0", "#ffd58a"),
        placed(fill(wedges(12, 260), WHITE, 0.4), 88, 10),
        placed(_television(), -84, 12),
        _arrow(8, 12),
        ground_shadow(ellipse(80, 64, 40, 6)),
        placed(open_padlock(), 80, 14, 1.55, 4),
        gold_star(42, -46, 13, -14),
        gold_star(10, 56, 9, 14),
    )


def greeting():
    flap = line("M-42 -25L0 8L42 -25M-42 25L-14 -3M42 25L14 -3", outline_of(WHITE), 3)
    letter = [solid(rounded_rect(0, 0, 92, 60, 8), WHITE, flap), plump_heart(0, 6, 16, RED)]
    return group(
        _sky(SKY, HAZE),
        cloud(-112, 38, 0.49),
        cloud(112, 42, 0.43),
        bunting(0, -53, 310, 12, 11, 17),
        placed(letter, 0, 10, 0.98, -7),
        plump_heart(-84, 4, 17, PINK, -16),
        plump_heart(84, 8, 14, CORAL, 16),
    )


def panel(colour, scene, words, window_height=166):
    """A picture in a window at the top, words under it, and room for buttons below."""
    grass = "M-170 180v-22" + "q17 -16 34 0" * 10 + "v22z"
    lawn = [fill(grass, HILL), [daisy(x, 161, 7) for x in (-119, -51, 51, 119)]]
    page = rounded_rect(0, -2, 320, 352, 30)
    window_y = window_height / 2 - 166
    window = rounded_rect(0, window_y, 300, window_height, 22)
    return group(
        placed(rimmed(358, 392, colour, corner=48), y=-1.5),
        solid(page, PAPER, lawn, shade=0, outline=3, edge=outline_of(colour)),
        clipped(window, placed(scene, y=window_y)),
        line(window, outline_of(PAPER), 3),
        text(words, 0, window_height * 1.12 - 156, 22 + window_height / 14, BROWN),
    )


def assets():
    # It swings from a point far above the list, which shows only the picture's lower end.
    yield Picture("lock.png", (84, 420), placed(sprung_padlock(), y=172))
    yield Picture("Alert_Exit.png", PANEL, panel(ORANGE, going_home(), "Go home?"))
    yield Picture("Alert_Exit2.png", PANEL, panel(PURPLE, waving_goodbye(), "All done?"))
    yield Picture("Alert_video_ad.png", PANEL, panel(TEAL, unlocking(), "Unlock it!"))
    yield Picture("social_media_alert.png", PANEL, panel(BLUE, greeting(), "For grown-ups", 102))
