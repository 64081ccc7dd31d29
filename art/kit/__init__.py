"""What every drawing is made with: colours, outlines, the house treatment and the asset types.

A drawing is a string of SVG. Its origin is the centre of its picture, x runs right and y down.
"""

from .assets import Picture, TextFile
from .colour import CREAM, INK, WHITE, darker, lighter, mix, outline_of
from .paint import (
    clipped, copies, dashes, fill, glint, gradient, ground_shadow, group, line, mirrored, placed,
    radial, rod, shaded, solid, specks, text,
)
from .shapes import (
    blob, circle, circles, ellipse, heart, polygon, puffy, ring_of, rounded_rect, scatter, spokes,
    star, wedges,
)
