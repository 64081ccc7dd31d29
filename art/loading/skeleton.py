"""A puppet of jointed parts and the keys that move it. Here y is up and turns are anticlockwise."""

import json
from collections import defaultdict
from itertools import cycle

from kit import TextFile

from .atlas import atlas_files

# How a value travels from its key to the next.
STEADY = None
SPEED_UP = (0.33, 0, 0.67, 0.33)
SLOW_DOWN = (0.33, 0.67, 0.67, 1)
SMOOTH = (0.4, 0, 0.6, 1)

TOSS_STEPS = 12


class Part:
    """A bone that shows one region at a time. Keys are relative to where it was set up."""

    def __init__(self, name, parent="root", at=(0, 0), region=None):
        self.name = name
        self.at = at
        self.bone = {"name": name, "parent": parent, "x": at[0], "y": at[1]}
        self.slot = {"name": name, "bone": name} | ({"attachment": region.name} if region else {})
        self.regions = {region} if region else set()
        self.keys = defaultdict(dict)
        self.changes = {}

    def _key(self, timeline, time, curve, **values):
        key = {name: round(value, 3) for name, value in values.items()}
        self.keys[timeline][round(time, 3)] = key | ({"curve": curve} if curve else {})

    def move(self, time, x=0, y=0, curve=SMOOTH):
        self._key("translate", time, curve, x=x, y=y)

    def turn(self, time, angle=0, curve=SMOOTH):
        self._key("rotate", time, curve, angle=angle)

    def scale(self, time, size=1, stretch=1, curve=SMOOTH):
        """A `stretch` above 1 makes it tall and thin; below 1, squat."""
        self._key("scale", time, curve, x=size / stretch, y=size * stretch)

    def show(self, time, region):
        """None hides the part."""
        self.changes[round(time, 3)] = {"name": region and region.name}
        self.regions |= {region} if region else set()

    def toss(self, start, end, source, target, height):
        """Flies between two points of its parent, arching `height` above the straight way."""
        for step in range(TOSS_STEPS + 1):
            t = step / TOSS_STEPS
            x, y = (a + (b - a) * t - home for a, b, home in zip(source, target, self.at))
            self.move(start + (end - start) * t, x, y + 4 * height * t * (1 - t), STEADY)

    def jiggle(self, start, step, *stretches):
        """Squashes and stretches from rest to rest."""
        for i, stretch in enumerate((1, *stretches, 1)):
            self.scale(start + i * step, stretch=stretch)

    def sway(self, start, end, step, angle):
        """Rocks to either side."""
        for time, side in alternating(start, end, step):
            self.turn(time, side * angle)


def alternating(start, end, step):
    """Evenly spaced times before `end`, paired with 1 and -1 by turns."""
    times = (start + i * step for i in range(round((end - start) / step)))
    return zip(times, cycle((1, -1)))


def _timeline(keys):
    return [{"time": time} | key for time, key in sorted(keys.items())]


def _skin(part):
    return {
        name: {"x": x, "y": -y, "width": width, "height": height}
        for name, (width, height), _, (x, y) in sorted(part.regions)
    }


def _animation(parts):
    bones = {p.name: {kind: _timeline(keys) for kind, keys in p.keys.items()} for p in parts}
    slots = {p.name: {"attachment": _timeline(p.changes)} for p in parts if p.changes}
    return {"bones": bones, "slots": slots}


def skeleton_files(name, animation, parts):
    """The description, page and atlas of parts listed from back to front."""
    parents = {part.name: part.bone["parent"] for part in parts}

    def depth(bone):
        return 1 + depth(parents[bone]) if bone in parents else 0

    shown = [part for part in parts if part.regions]
    description = {
        "bones": [{"name": "root"}, *(p.bone for p in sorted(parts, key=lambda p: depth(p.name)))],
        "slots": [part.slot for part in shown],
        "skins": {"default": {part.name: _skin(part) for part in shown}},
        "animations": {animation: _animation(parts)},
    }
    regions = {region for part in shown for region in part.regions}
    return TextFile(f"{name}.json", json.dumps(description)), *atlas_files(name, regions)
