"""Lays drawings out on one page and lists where they are."""

from typing import NamedTuple

from kit import Picture, TextFile, clipped, placed, rounded_rect
from kit.assets import PIXELS_PER_UNIT

PAGE_WIDTH = 1200
PADDING = 4


class Region(NamedTuple):
    """The part of a drawing in a box round `centre`; even sizes keep it on whole pixels."""

    name: str
    size: tuple
    drawing: str
    centre: tuple = (0, 0)

    def cut_out(self):
        """Just that part, with its top left corner at the origin."""
        (x, y), (w, h) = self.centre, self.size
        return placed(clipped(rounded_rect(x, y, w, h, 0), self.drawing), w / 2 - x, h / 2 - y)


def _shelved(regions):
    """Each region with its top left corner: in rows, the tallest first."""
    x, y, next_row = PADDING, PADDING, PADDING
    for region in sorted(regions, key=lambda region: (-region.size[1], region.name)):
        width, height = region.size
        if x + width + PADDING > PAGE_WIDTH:
            x, y = PADDING, next_row
        yield region, (x, y)
        x, next_row = x + width + PADDING, max(next_row, y + height + PADDING)


def _pixels(pair, separator=", "):
    return separator.join(str(round(units * PIXELS_PER_UNIT)) for units in pair)


def atlas_files(name, regions):
    """The page and its index."""
    layout = list(_shelved(regions))
    size = (PAGE_WIDTH, max(y + region.size[1] for region, (_, y) in layout) + PADDING)
    drawings = [placed(region.cut_out(), *corner) for region, corner in layout]
    page = Picture(f"{name}.png", size, placed(drawings, -size[0] / 2, -size[1] / 2))
    lines = [page.name, f"size: {_pixels(size, ',')}"]
    for region, corner in layout:
        lines += [region.name, f"  xy: {_pixels(corner)}", f"  size: {_pixels(region.size)}"]
    return page, TextFile(f"{name}.atlas", "\n".join(lines) + "\n")
