"""Makes a contact sheet: pictures side by side under their names, each in its box."""

import argparse
import re
import sys
from pathlib import Path

from kit import Picture, clipped, fill, line, placed, rounded_rect, text
from kit.assets import PIXELS_PER_UNIT
from render import assets_of, modules

WIDTH, GAP, CAPTION = 1600, 10, 18


def cell(picture, scale):
    w, h = picture.size
    box = rounded_rect(0, 0, w, h, 0)
    framed = [clipped(box, picture.drawing), line(box, "#000000", 1 / scale, 0.15)]
    name = picture.name.removesuffix(".png")
    return [placed(framed, scale=scale), text(name, 0, h * scale / 2 + 9, 11, "#3a2a24")]


def sheet(pictures, zoom, paper):
    cells, x, y, row_height = [], GAP, GAP, 0
    for picture in pictures:
        scale = min(zoom, (WIDTH / 2 - 2 * GAP) / picture.size[0])
        w, h = (side * scale for side in picture.size)
        room = max(w, 6 * len(picture.name))
        if x + room > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        cells.append(placed(cell(picture, scale), x + room / 2, y + h / 2))
        x, row_height = x + room + GAP, max(row_height, h)
    height = y + row_height + CAPTION + GAP
    background = fill(rounded_rect(0, 0, WIDTH, height, 0), paper)
    page = [background, placed(cells, -WIDTH / 2, -height / 2)]
    size = (WIDTH / PIXELS_PER_UNIT, height / PIXELS_PER_UNIT)
    return Picture("sheet", size, placed(page, scale=1 / PIXELS_PER_UNIT))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG file to write")
    parser.add_argument("modules", nargs="*", help="only these, such as pictures.foods")
    parser.add_argument("--match", default="", help="only names with this regular expression")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--paper", default="#e4eede")
    options = parser.parse_args()
    assets = (asset for module in modules(options.modules) for asset in assets_of(module))
    pictures = [a for a in assets if isinstance(a, Picture) and re.search(options.match, a.name)]
    if not pictures:
        sys.exit("no picture matches")
    sheet(pictures, options.zoom, options.paper).write(options.out)


if __name__ == "__main__":
    main()
