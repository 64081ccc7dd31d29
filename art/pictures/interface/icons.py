"""The white symbols that buttons speak with, each about 48 units across."""

from dataclasses import dataclass

from kit import WHITE, circle, darker, fill, group, line, placed, polygon, rounded_rect, star


@dataclass(frozen=True)
class Icon:
    """Filled `shapes` and `strokes`, with `holes` cut from them and `dots` put back in those."""

    shapes: str = ""
    strokes: str = ""
    weight: float = 9
    holes: str = ""
    dots: str = ""

    def on(self, colour):
        """Raised from a button of that colour."""
        shade = darker(colour, 0.3)
        return group(
            placed(self._silhouette(shade), 1, 3),
            self._silhouette(WHITE),
            fill(self.holes, darker(colour, 0.12)),
            fill(self.dots, WHITE),
        )

    def _silhouette(self, colour):
        return fill(self.shapes, colour) + line(self.strokes, colour, self.weight)


_SPEAKER = polygon([(-25, -9), (-14, -9), (1, -23), (1, 23), (-14, 9), (-25, 9)], 4)

MENU = Icon(strokes="M-16 -14h32M-16 0h32M-16 14h32", weight=8)
NEXT = Icon(strokes="M-18 0h34M3 -16l16 16l-16 16", weight=10)
BACK = Icon(strokes="M18 0h-34M-3 -16l-16 16l16 16", weight=10)
CROSS = Icon(strokes="M-14 -14l28 28M14 -14l-28 28", weight=11)
PLAY = Icon(polygon([(-15, -25), (27, 0), (-15, 25)], 9))
STAR = Icon(star(0, 1, 29, inner=0.52, rounding=4))
INFO = Icon(circle(0, -17, 6.5), "M-6 -2h6v21M-8 20h16", 8.5)
SOUND = Icon(_SPEAKER, "M9 -8q6 8 0 16M17 -16q12 16 0 32", 5)
MUTE = Icon(_SPEAKER, "M10 -7l14 14M24 -7l-14 14", 5.5)
HOME = Icon(
    polygon([(0, -20), (17, -4), (17, 21), (-17, 21), (-17, -4)], 4),
    "M-22 -1l22 -21l22 21M14 -20v8",
    7,
    holes="M-6 21v-11a6 6 0 0 1 12 0v11z",
)
CAMERA = Icon(
    rounded_rect(0, 3, 50, 35, 8) + polygon([(-13, -11), (-8, -22), (8, -22), (13, -11)], 3),
    holes=circle(0, 3, 12.5) + circle(18, -7, 2.6),
    dots=circle(0, 3, 7),
)
SHARE = Icon(
    circle(-16, 0, 9) + circle(11, -15, 9) + circle(11, 15, 9), "M11 -15l-27 15l27 15", 5
)
GAMES = Icon(
    "M-13 -16h26q11 0 14 16q4 19 -5 19q-5 0 -11 -9h-22q-6 9 -11 9q-9 0 -5 -19q3 -16 14 -16z",
    holes=rounded_rect(-13, -3, 15, 5, 2)
    + rounded_rect(-13, -3, 5, 15, 2)
    + circle(9, 0, 3.6)
    + circle(16.5, -6, 3.6),
)
DOOR = Icon(
    polygon([(-24, -22), (-4, -26), (-4, 26), (-24, 22)], 4),
    "M5 0h19M15 -10l10 10l-10 10",
    7,
    holes=circle(-10, 1, 2.8),
)
FRIENDS = Icon(
    circle(-11, -12, 9.5)
    + circle(14, -7, 8)
    + "M-26 19q0 -19 15 -19t15 19zM7 19q0 -8 -3 -12q4 -4 10 -4q12 0 12 16z"
)
SPEECH = Icon(
    rounded_rect(0, -3, 50, 36, 15) + polygon([(-14, 8), (3, 12), (-18, 27)], 3),
    holes="".join(circle(x, -3, 4) for x in (-12, 0, 12)),
)
FILM = Icon(
    rounded_rect(0, 0, 48, 42, 6),
    holes="".join(rounded_rect(x, y, 5, 6, 1.5) for x in (-18, 18) for y in (-13, 0, 13))
    + "".join(rounded_rect(0, y, 23, 14, 2) for y in (-9, 9)),
)
SHIELD = Icon(
    "M0 -26q10 8 22 8q2 32 -22 44q-24 -12 -22 -44q12 0 22 -8z",
    holes=circle(0, -5, 6.5) + rounded_rect(0, 4, 6, 16, 3),
)
DOWNLOAD = Icon(strokes="M0 -20v25M-13 -6l13 13l13 -13M-17 21h34", weight=8)
