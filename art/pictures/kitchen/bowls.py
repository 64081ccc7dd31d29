"""Bowls. Each comes whole and as its front wall alone, so that food can lie between the two."""

import math
from dataclasses import dataclass

from kit import (
    INK, WHITE, Picture, clipped, ellipse, fill, glint, gradient, ground_shadow, group, lighter,
    line, mix, outline_of, placed, polygon, ring_of, rounded_rect, solid,
)

from .materials import CHINA


@dataclass(frozen=True)
class Bowl:
    """A spotted bowl, drawn around the middle of its opening."""

    colour: str
    rx: float
    ry: float
    depth: float
    lip: float
    outline: float

    @property
    def opening(self):
        """The radii inside the lip."""
        return self.rx - self.lip, self.ry - self.lip * 0.7

    def spots(self):
        """A garland of white spots that follows the lip."""
        r, drop = self.rx * 0.06 + 2, (self.depth - self.ry) * 0.46
        angles = [math.radians(degrees) for degrees in range(-60, 61, 20)]
        return [
            fill(ellipse(x, y, r * (0.4 + 0.6 * math.cos(a)), r), CHINA, 0.9)
            for a in angles
            for x, y in [(self.rx * 0.92 * math.sin(a), self.ry * math.cos(a) + drop)]
        ]

    def whole(self):
        """The empty bowl."""
        w, d, (rx, ry) = self.rx - self.outline, self.depth, self.opening
        edge = outline_of(self.colour)
        wall = f"M{-w} 0C{-w} {d * 0.6} {-w * 0.6} {d} 0 {d}S{w} {d * 0.6} {w} 0z"
        under_lip = fill(ellipse(0, self.lip * 0.5, self.rx, self.ry), INK, 0.14)
        foot = ellipse(0, d * 0.92, w * 0.46, d * 0.13)
        hollow = ellipse(0, 0, rx, ry)
        glaze = gradient(mix(CHINA, self.colour, 0.5), mix(CHINA, self.colour, 0.1), across=True)
        return group(
            solid(foot, self.colour, shade=d * 0.1, outline=self.outline),
            solid(wall, self.colour, self.spots(), under_lip, shade=d * 0.08, outline=self.outline),
            solid(ellipse(0, 0, self.rx, self.ry), CHINA, shade=3, outline=self.outline, edge=edge),
            clipped(
                hollow,
                fill(hollow, glaze),
                fill(ellipse(0, ry * 0.42, rx * 0.72, ry * 0.86), lighter(self.colour, 0.88), 0.8),
            ),
            line(hollow, mix(edge, self.colour, 0.4), self.outline * 0.6),
            glint(f"M{-w * 0.74} {d * 0.6}q{w * 0.1} {d * 0.15} {w * 0.28} {d * 0.24}", d * 0.045),
        )

    def front(self):
        """Only what is nearer than the food."""
        rx, ry = (radius - self.outline * 0.3 for radius in self.opening)
        reach = self.rx + self.outline
        near = f"M{-reach} 0H{-rx}A{rx} {ry} 0 0 0 {rx} 0H{reach}V{2 * self.depth}H{-reach}z"
        return clipped(near, self.whole())


MIXING_BOWL = Bowl("#3fb4e8", rx=272, ry=126, depth=238, lip=18, outline=6)
MIXING_BOWL_Y = -68
SMALL_BOWL = Bowl("#ffa52e", rx=76, ry=27, depth=76, lip=8, outline=3.5)
SMALL_BOWL_Y = 4


def cling_film():
    """See-through wrap, stretched over the mixing bowl and crinkled down its sides."""
    film, crease = "#e4f8ff", "#8cc8e4"
    top = ellipse(0, 0, 276, 128)
    hem = [(x, y + 16 + i % 2 * 12) for i, (x, y) in enumerate(ring_of(44, 0, 0, 279, 132, 0)[:23])]
    skirt = polygon([(276, 0), *hem, (-276, 0)], 7)
    folds = "".join(f"M{x:.1f} {y - 6:.1f}q-8-10-5-24m9 20l6-16" for x, y in hem[2:-1:2])
    streaks = [
        placed(fill(rounded_rect(0, 0, width, 420, 0), WHITE, 0.32), x, rotate=38)
        for x, width in ((-130, 54), (-70, 14), (120, 30), (160, 9))
    ]
    return group(
        group(fill(skirt, film), line(skirt, crease, 3), fill(top, film), opacity=0.3),
        glint(folds, 2.5, 0.7),
        clipped(top, streaks),
        glint(top, 4, 0.85),
        glint("M-226-30q30-44 110-64M228 30q-20 30-66 48", 7, 0.9),
    )


def assets():
    shadow = ground_shadow(ellipse(14, 222, 204, 42))
    mixing = {
        "meat_bowl.png": shadow + MIXING_BOWL.whole(),
        "meat_bowl1.png": MIXING_BOWL.front(),
        "meat_bowl_plastic.png": cling_film(),
    }
    for name, drawing in mixing.items():
        yield Picture(name, (570, 400), placed(drawing, 0, MIXING_BOWL_Y))
    small = {"small_bowl.png": SMALL_BOWL.whole(), "small_bowl1.png": SMALL_BOWL.front()}
    for name, drawing in small.items():
        yield Picture(name, (180, 180), placed(drawing, 0, SMALL_BOWL_Y))
