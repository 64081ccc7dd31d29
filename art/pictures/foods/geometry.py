"""Measures and moves outlines written with absolute M, L, Q and C, one letter per segment."""

import math
import random
import re

from kit import blob, polygon

_POINT = re.compile(r"(-?[\d.]+) (-?[\d.]+)")
_STEPS_PER_SEGMENT = 10


def turned(point, degrees):
    """The point turned clockwise about the origin."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos


def moved(path, x=0, y=0, scale=1, rotate=0):
    """Does to an outline what `placed` does to a drawing."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)

    def move(match):
        px, py = turned((float(match[1]) * sx, float(match[2]) * sy), rotate)
        return f"{px + x:.2f} {py + y:.2f}"

    return _POINT.sub(move, path)


def _on_curve(controls, t):
    while len(controls) > 1:
        pairs = zip(controls, controls[1:])
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in pairs]
    return controls[0]


def trace(path):
    """Points close together along the outline."""
    start, *segments = (
        [(float(x), float(y)) for x, y in _POINT.findall(segment)]
        for segment in re.split("[LQC]", path)
    )
    points = start
    for segment in segments:
        controls = [points[-1], *segment]
        steps = range(1, _STEPS_PER_SEGMENT + 1)
        points += [_on_curve(controls, step / _STEPS_PER_SEGMENT) for step in steps]
    return points


def bounds(points):
    """Left, top, right and bottom."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def spans(points, x):
    """The (top, bottom) stretches of the upright line at x that lie inside a traced outline."""
    crossings = sorted(
        ay + (by - ay) * (x - ax) / (bx - ax)
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])
        if (ax < x) != (bx < x)
    )
    return list(zip(crossings[::2], crossings[1::2]))


def strewn(path, spacing, seed=0, margin=9):
    """(x, y, angle) of spots about `spacing` apart, all well inside the outline."""
    chance = random.Random(seed)
    edge = trace(path)
    left, top, right, bottom = bounds(edge)
    spots = []
    for _ in range(round(4 * (right - left) * (bottom - top) / spacing**2)):
        x, y = chance.uniform(left, right), chance.uniform(top, bottom)
        if (
            all(math.dist((x, y), spot[:2]) > spacing for spot in spots)
            and any(a + margin < y < b - margin for a, b in spans(edge, x))
            and all(math.dist((x, y), point) > margin for point in edge)
        ):
            spots.append((x, y, chance.uniform(0, 360)))
    return spots


def extruded(path, depth):
    """The silhouette of a slab `depth` thick whose top is the clockwise outline."""
    points = trace(path)
    first = points.index(min(points))
    points = points[first:] + points[: first + 1]
    turn = points.index(max(points))
    return polygon(points[: turn + 1] + [(x, y + depth) for x, y in points[turn:]])


def ruffled(rx, ry, waves, depth, seed=0):
    """An ellipse round the origin with an unevenly wavy edge."""
    chance = random.Random(seed)
    points = []
    for i in range(2 * waves):
        dent = depth * (i % 2 + chance.uniform(-0.25, 0.25))
        angle = math.pi * i / waves
        points.append(((rx - dent) * math.cos(angle), (ry - dent) * math.sin(angle)))
    return blob(points)
