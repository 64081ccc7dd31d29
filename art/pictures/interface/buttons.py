"""Round and long buttons: a white rim, a glossy face and a symbol."""

from kit import (
    WHITE, Picture, circle, darker, fill, glint, ground_shadow, group, placed, rounded_rect, solid,
    text,
)
from pictures.palette import (
    BLUE, CORAL, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, YELLOW,
)

from . import icons

# name: side of the picture, radius, colour, symbol
ROUND_BUTTONS = {
    "BT_Menu": (92, 44, ORANGE, icons.MENU),
    "BT_Home": (92, 44, CORAL, icons.HOME),
    "BT_Sound": (92, 44, BLUE, icons.SOUND),
    "BT_Mute": (92, 44, SLATE, icons.MUTE),
    "BT_Level_MoreApps": (92, 44, PURPLE, icons.GAMES),
    "BT_Level_Next": (92, 44, GREEN, icons.NEXT),
    "BT_Level_Back": (92, 44, GREEN, icons.BACK),
    "BT_camera": (92, 44, PINK, icons.CAMERA),
    "BT_Share": (92, 44, TEAL, icons.SHARE),
    "BT_Rate": (92, 44, GOLD, icons.STAR),
    "BT_info": (92, 44, TEAL, icons.INFO),
    "web_close": (96, 37, RED, icons.CROSS),
    "BT_Exit_Close": (96, 37, RED, icons.CROSS),
    "BT_facebook": (80, 38, ORANGE, icons.FRIENDS),
    "BT_twitter": (80, 38, GREEN, icons.SPEECH),
    "BT_youtube": (80, 38, PURPLE, icons.FILM),
}

# name: size, colour, symbol, words, their size
LONG_BUTTONS = {
    "BT_yes": ((140, 70), CORAL, icons.DOOR, "Bye", 27),
    "BT_no": ((140, 70), GREEN, icons.PLAY, "Play", 27),
    "BT_Exit_No_now": ((140, 70), CORAL, icons.HOME, "Home", 22),
    "BT_Exit_Rateus": ((140, 70), GOLD, icons.STAR, "Rate", 26),
    "BT_video_ad": ((200, 80), GREEN, icons.PLAY, "Watch", 34),
    "BT_get_it": ((150, 60), GREEN, icons.DOWNLOAD, "Get it", 27),
    "privacy": ((220, 64), BLUE, icons.SHIELD, "Privacy policy", 21),
    "privacy1": ((220, 64), "#5bb9fb", icons.SHIELD, "Privacy policy", 21),
}


def rimmed(width, height, colour, corner=None, rim=6):
    """A glossy slab in a white rim, with fully round ends unless `corner` is given."""
    corner = corner or height / 2
    outer = rounded_rect(0, 0, width, height, corner)
    face = rounded_rect(0, 0, width - 2 * rim, height - 2 * rim, corner - rim)
    bend = corner - rim - 6.5
    x, y = corner - width / 2, corner - height / 2
    shine = f"M{x - 0.93 * bend} {y - 0.37 * bend}a{bend} {bend} 0 0 1 {bend * 0.6} {-bend * 0.57}"
    return group(
        placed(ground_shadow(outer), 0.5, 3),
        fill(outer, WHITE),
        solid(face, colour, glint(shine, 4), shade=5, outline=3.2),
    )


def round_button(radius, colour, icon):
    return placed([rimmed(88, 88, colour), placed(icon.on(colour), scale=0.96)], scale=radius / 44)


def caption(words, x, y, size, colour):
    """White words edged in a dark shade of what they stand on."""
    return text(words, x, y, size, edge=darker(colour, 0.5), edge_width=size / 4.4)


def long_button(size, colour, icon, words, words_size):
    width, height = size[0] - 3, size[1] - 5
    icon_x = height * 0.54 - width / 2
    words_x = (icon_x + height * 0.27 + width / 2 - 12) / 2
    return group(
        rimmed(width, height, colour, rim=5),
        placed(icon.on(colour), icon_x, -1, height / 104),
        caption(words, words_x, -1, words_size, colour),
    )


def video_badge():
    """Drawn heavier than a button, since it is seen at thumbnail size."""
    return group(
        ground_shadow(circle(0.5, 2, 22)),
        fill(circle(0, 0, 22), WHITE),
        solid(circle(0, 0, 18), PURPLE, glint("M-13 -5q2 -6 8 -8", 2.5), shade=3, outline=2.4),
        placed(icons.PLAY.on(PURPLE), scale=0.48),
    )


def play_button():
    """Without its symbol, which is a picture of its own."""
    bulbs = (placed(fill(circle(0, -71, 3.2), WHITE), rotate=turn) for turn in range(0, 360, 20))
    return group(
        ground_shadow(circle(0.5, 2.5, 82)),
        fill(circle(0, 0, 82), WHITE),
        solid(circle(0, 0, 77), YELLOW, shade=4, outline=3),
        bulbs,
        solid(circle(0, 0, 63), GREEN, shade=9),
    )


def play_symbol():
    """The button swings so far that a triangle alone would seem to point down."""
    return group(
        placed(icons.PLAY.on(GREEN), 0, -19, 1.1),
        caption("Play", 0, 26, 35, GREEN),
        glint("M-48 -14q4 -19 19 -28", 6),
    )


def assets():
    for name, (side, *look) in ROUND_BUTTONS.items():
        yield Picture(f"{name}.png", (side, side), placed(round_button(*look), y=-1.3))
    for name, (size, *look) in LONG_BUTTONS.items():
        yield Picture(f"{name}.png", size, placed(long_button(size, *look), y=-1.5))
    # The list of drinks shows only 17 units to the left of a badge's centre.
    yield Picture("video_btn.png", (48, 48), placed(video_badge(), 3.2, -0.5, 0.9))
    yield Picture("play.png", (170, 170), play_button())
    # The title scene hangs the symbol 5 right of and 10 below the button's centre.
    yield Picture("play1.png", (150, 150), placed(play_symbol(), -5, -10))
