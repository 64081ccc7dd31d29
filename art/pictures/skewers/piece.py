"""What every skewer piece is made of, and what the grill does to it.

A piece is drawn in a box of 120 by 112 and fills its width, since threaded pieces touch.
"""

from dataclasses import dataclass
from enum import IntEnum
from typing import Callable

from kit import clipped, fill, glint, group, line, mix, placed, radial, scatter, solid, specks
from pictures.motifs import smouldering

SEAR, SOOT, SMOKE, ASH = "#5a2416", "#1f1014", "#c4bec4", "#8d8186"


class Stage(IntEnum):
    LOOSE = 0
    RAW = 1
    BROWNING = 2
    GRILLED = 3
    BURNT = 4


class Piece:
    """Drawings, and the outline of the `face` among them that takes the grill's marks.

    The `top`, such as leaves and a stalk, lies over the marks.
    """

    def __init__(self, face, *drawings, top=(), scale=1, rotate=0, x=0, y=0):
        self._face = face
        self._pose = (x, y, scale, rotate)
        self._body = placed(drawings, *self._pose)
        self._top = placed(top, *self._pose)
        self.drawing = self._body + self._top

    def cooked(self, tint, *marks):
        """Tinted and marked; the marks keep their size and slant however the piece is turned."""
        _, _, scale, rotate = self._pose
        upright = placed(marks, scale=1 / scale, rotate=-rotate)
        on_face = placed(clipped(self._face, upright), *self._pose)
        return _filtered(*tint, self._body) + on_face + _filtered(*tint, self._top)


@dataclass(frozen=True)
class Ingredient:
    """`draw` makes the piece from the colour of its flesh, which goes from `raw` to `cooked`."""

    draw: Callable[[str], Piece]
    raw: str
    cooked: str

    def at(self, stage):
        doneness, treatment = _STAGES[stage]
        return treatment(self.draw(mix(self.raw, self.cooked, doneness)))


def drum(x, rx, ry, length):
    """The outline of a cylinder lying along the stick, its left face centred on (x, 0)."""
    arc = f"a{rx} {ry} 0 0 1 0"
    return f"M{x} {-ry}h{length}{arc} {2 * ry}h{-length}{arc} {-2 * ry}z"


def thick_slice(side, face):
    """A round cut face of radius 50, narrowed to show the slice's `side` colour on its right."""
    return solid(drum(-11, 46, 50, 22), side, shade=4) + placed(face, -11, 0, (0.92, 1))


def _filtered(name, effects, drawing):
    region = 'filterUnits="userSpaceOnUse" x="-70" y="-70" width="140" height="140"'
    definition = f'<filter id="{name}" {region} color-interpolation-filters="sRGB">{effects}'
    return f'{definition}</filter><g filter="url(#{name})">{drawing}</g>'


def _tint(name, red, green, blue):
    """Each channel is given as its shares of red, green and blue, and an amount to add."""
    rows = " ".join(f"{r} {g} {b} 0 {plus}" for r, g, b, plus in (red, green, blue))
    return name, f'<feColorMatrix values="{rows} 0 0 0 1 0"/>'


def _bars(colour, width, opacity):
    bars = "".join(f"M{x + 20} -60l-40 120" for x in (-31, 0, 31))
    return line(bars, colour, width, opacity)


def _loose(piece):
    """A white rim lifts the waiting piece off the table."""
    rim = (
        '<feGaussianBlur stdDeviation="2.2"/>'
        '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 -0.4"/>'
    )
    return placed(_filtered("rim", rim, piece.drawing) + piece.drawing, scale=0.93)


def _raw(piece):
    return piece.drawing


def _browning(piece):
    warmed = _tint("warm", (1, 0, 0, 0), (0, 0.96, 0, 0), (0, 0, 0.87, 0))
    return piece.cooked(warmed, _bars("#9a4a1c", 6, 0.35))


def _grilled(piece):
    toasted = _tint("toast", (1, 0.06, 0, 0.03), (0.03, 0.97, 0, 0.02), (0, 0.03, 0.84, 0))
    crust = fill("M-66-62H66V62H-66z", radial((SEAR, 0), (SEAR, 0), (SEAR, 0.14)))
    juice = glint("M-13-8l3-9M15 2l2-6", 3, 0.55)
    return piece.cooked(toasted, crust, _bars("#d9822a", 11, 0.3), _bars(SEAR, 6, 0.62), juice)


def _burnt(piece):
    """Only a turned skewer burns, so the smoke is drawn upside down."""
    charred = _tint(
        "char", (0.2, 0.2, 0.03, 0.13), (0.08, 0.24, 0.03, 0.1), (0.06, 0.17, 0.08, 0.12)
    )
    burnt = piece.cooked(charred, _bars(SOOT, 8, 0.8), specks(scatter(12, 0, 0, 44, 38), ASH, 1.4))
    wisps = "".join(f"M{x} {y}q-7-6 0-12t0-12" for x, y in ((-26, -24), (0, -28), (26, -24)))
    smoke = placed(line(wisps, SMOKE, 5, 0.85), scale=(1, -1))
    return group(smouldering(placed(burnt, 0, -3, (0.9, 0.84))), smoke)


_STAGES = {
    Stage.LOOSE: (0, _loose),
    Stage.RAW: (0, _raw),
    Stage.BROWNING: (0.55, _browning),
    Stage.GRILLED: (1, _grilled),
    Stage.BURNT: (1, _burnt),
}
