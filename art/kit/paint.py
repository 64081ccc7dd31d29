"""Turns outlines into drawings. `solid` is the house treatment that everything touchable wears."""

import hashlib
from dataclasses import dataclass
from xml.sax.saxutils import escape

from .colour import INK, WHITE, darker, lighter, outline_of
from .shapes import circles


@dataclass(frozen=True)
class _Definition:
    """A gradient or clip, named after its content so that drawings can be freely combined."""

    tag: str
    attributes: str
    content: str

    @property
    def name(self):
        return "d" + hashlib.md5((self.attributes + self.content).encode()).hexdigest()[:12]

    @property
    def svg(self):
        return f'<{self.tag} id="{self.name}" {self.attributes}>{self.content}</{self.tag}>'


def _stops(colours):
    svg = ""
    for i, entry in enumerate(colours):
        colour, alpha = entry if isinstance(entry, tuple) else (entry, 1)
        offset = i / (len(colours) - 1)
        svg += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
    return svg


def gradient(*colours, across=False):
    """A paint from top to bottom, or left to right. A colour may be (colour, opacity)."""
    direction = 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
    return _Definition("linearGradient", direction, _stops(colours))


def radial(*colours):
    """A paint from the middle outwards. A colour may be (colour, opacity)."""
    return _Definition("radialGradient", "", _stops(colours))


def group(*drawings, opacity=1):
    """Drawings, or lists of them, one over another."""
    content = "".join(d if isinstance(d, str) else group(*d) for d in drawings)
    return content if opacity == 1 else f'<g opacity="{opacity}">{content}</g>'


def placed(drawing, x=0, y=0, scale=1, rotate=0):
    """Scaled (a pair scales each axis), turned clockwise in degrees, then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({sx:.4f} {sy:.4f})"
    return f'<g transform="{transform}">{group(drawing)}</g>'


def copies(drawing, *places):
    """The drawing at each (x, y), (x, y, scale) or (x, y, scale, turn)."""
    return group(placed(drawing, *place) for place in places)


def mirrored(*drawings):
    """The drawings and their reflection about x = 0."""
    return group(drawings, placed(drawings, scale=(-1, 1)))


def clipped(path, *drawings):
    """Only what lies inside the outline."""
    clip = _Definition("clipPath", "", f'<path d="{path}"/>')
    return f'{clip.svg}<g clip-path="url(#{clip.name})">{group(*drawings)}</g>'


def fill(path, paint, opacity=1):
    """A flat colour or a gradient, with no outline."""
    definition = ""
    if isinstance(paint, _Definition):
        definition, paint = paint.svg, f"url(#{paint.name})"
    return f'{definition}<path d="{path}" fill="{paint}" fill-opacity="{opacity}"/>'


def line(path, colour, width=4, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def rod(path, colour, width, outline=2.5, edge=None):
    """An outlined stroke: a bar, a handle, a limb."""
    return line(path, edge or outline_of(colour), width + 2 * outline) + line(path, colour, width)


def specks(points, colour, r=1.5, opacity=1):
    """A round dot at every point."""
    return fill(circles(points, r), colour, opacity)


def dashes(points, stroke, colour, width):
    """The same relative `stroke` from each point."""
    return line("".join(f"M{x:.1f} {y:.1f}{stroke}" for x, y in points), colour, width)


def glint(path, width=5, opacity=0.6):
    return line(path, WHITE, width, opacity)


def ground_shadow(path, opacity=0.2):
    return fill(path, INK, opacity)


def shaded(path, paint, shadow, offset, *details):
    """The paint slid by `offset` inside its outline, uncovering a crescent of `shadow`."""
    return clipped(path, fill(path, shadow), placed(fill(path, paint), *offset), *details)


def solid(path, colour, *details, shade=6, outline=4, edge=None):
    """A soft gradient, a crescent `shade` deep at the lower right, details inside, an outline."""
    lit = gradient(lighter(colour), colour)
    body = shaded(path, lit, darker(colour), (-0.6 * shade, -shade), *details)
    return body + (line(path, edge or outline_of(colour), outline) if outline else "")


def text(words, x, y, size, colour=WHITE, edge=None, edge_width=8):
    """Quicksand Bold centred on (x, y), with an outline when `edge` is given."""

    def layer(paint, width):
        return (
            f'<text x="{x}" y="{y + size * 0.35:.2f}" font-family="Quicksand" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" stroke-linejoin="round" fill="{paint}" '
            f'stroke="{paint}" stroke-width="{width:.2f}">{escape(words)}</text>'
        )

    return (layer(edge, edge_width) if edge else "") + layer(colour, size / 30)
