"""A food: its drawing, and where on that drawing seasonings and toppings may land."""

from dataclasses import dataclass
from typing import Callable

from kit import group, line, placed
from pictures.motifs import smouldering
from pictures.palette import EMBER

from .geometry import bounds, moved, strewn, trace, turned
from .seasonings import rubbed_in

SMOKE = "#d9d3d6"
ASH = "#a09498"


@dataclass(frozen=True)
class Bed:
    """An oval on a food that a topping can lie in."""

    x: float
    y: float
    rx: float
    ry: float
    rotate: float = 0

    def at(self, across, down):
        """The point at these shares (-1 to 1) of its two radii."""
        x, y = turned((across * self.rx, down * self.ry), self.rotate)
        return self.x + x, self.y + y


@dataclass(frozen=True)
class Food:
    """`draw` takes a stage; `faces` outline the flesh that is seen from above."""

    draw: Callable
    faces: tuple
    beds: tuple = ()
    size: tuple = (300, 190)

    def at(self, stage):
        drawing = self.draw(stage)
        return group(
            smouldering(drawing) if stage.burnt else drawing,
            rubbed_in(self, stage) if stage.seasoned else "",
            [self._cinders(), self._smoke()] if stage.burnt else "",
        )

    def spots(self, spacing, seed, margin=9):
        """(x, y, angle) of places all over the flesh."""
        return [
            spot
            for i, face in enumerate(self.faces)
            for spot in strewn(face, spacing, seed + 100 * i, margin)
        ]

    def sprinkled(self, bit, spacing, seed, margin=9):
        """A small drawing strewn over the flesh, in slightly different sizes."""
        spots = self.spots(spacing, seed, margin)
        return group([placed(bit, x, y, 0.8 + angle % 10 / 25, angle) for x, y, angle in spots])

    def _cinders(self):
        crack = "M-10 1L-4 -2L1 3L9 -1M1 3L2 8"
        cracks = "".join(moved(crack, x, y, rotate=a) for x, y, a in self.spots(52, 21, 15))
        ash = self.sprinkled(line("M-1 0L1 0", ASH, 3.5, 0.6), 21, 22)
        return ash + line(cracks, EMBER, 6, 0.25) + line(cracks, EMBER, 2)

    def _smoke(self):
        left, _, right, _ = bounds([point for face in self.faces for point in trace(face)])
        wisp = line("M0 58C-15 46 13 38 1 27C-11 17 9 10 3 0", SMOKE, 8, 0.72)
        scale, ceiling = self.size[1] / 190, -self.size[1] / 2
        return [
            placed(wisp, left + (right - left) * share, ceiling + drop, scale)
            for share, drop in ((0.28, 12), (0.5, 6), (0.72, 14))
        ]
