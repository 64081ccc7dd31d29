"""Outlines as SVG path data, and points to put things at."""

import math
import random


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def _towards(a, b, distance):
    share = min(0.5, distance / (math.dist(a, b) or 1))
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def _with_neighbours(points):
    return zip(points[-1:] + points[:-1], points, points[1:] + points[:1])


def ellipse(x, y, rx, ry):
    arc = f"a{rx:.2f} {ry:.2f} 0 1 0"
    return f"M{_pair((x - rx, y))}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0z"


def circle(x, y, r):
    return ellipse(x, y, r, r)


def circles(points, r):
    return "".join(circle(x, y, r) for x, y in points)


def rounded_rect(x, y, width, height, r):
    """Centred on (x, y), like every other shape."""
    r = min(r, width / 2, height / 2)
    w, h = width - 2 * r, height - 2 * r
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{_pair((x - w / 2, y - height / 2))}h{w}{arc} {r} {r}v{h}{arc} {-r} {r}"
        f"h{-w}{arc} {-r} {-r}v{-h}{arc} {r} {-r}z"
    )


def polygon(points, rounding=0):
    """Straight sides; each corner is rounded off over `rounding` units."""
    corners = (
        f"{_pair(_towards(p, before, rounding))}Q{_pair(p)} {_pair(_towards(p, after, rounding))}"
        for before, p, after in _with_neighbours(list(points))
    )
    return "M" + "L".join(corners) + "z"


def blob(points):
    """A smooth closed curve through the points."""
    points = list(points)
    tangents = [((b[0] - a[0]) / 6, (b[1] - a[1]) / 6) for a, _, b in _with_neighbours(points)]
    path = f"M{_pair(points[0])}"
    for i, (start, leave) in enumerate(zip(points, tangents)):
        end, arrive = points[(i + 1) % len(points)], tangents[(i + 1) % len(points)]
        path += (
            f"C{_pair((start[0] + leave[0], start[1] + leave[1]))} "
            f"{_pair((end[0] - arrive[0], end[1] - arrive[1]))} {_pair(end)}"
        )
    return path + "z"


def puffy(points, bulge=0.62):
    """A cloud: an arc swells outwards between each pair of clockwise points; 0.5 is roundest."""
    points = list(points)
    path = f"M{points[-1][0]:.2f} {points[-1][1]:.2f}"
    for start, (x, y) in zip(points[-1:] + points, points):
        r = math.dist(start, (x, y)) * bulge
        path += f"A{r:.2f} {r:.2f} 0 0 1 {x:.2f} {y:.2f}"
    return path + "z"


def ring_of(count, x, y, rx, ry=None, start=-90):
    """Points evenly round an ellipse, clockwise from the angle `start` (the top)."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + rx * math.cos(a), y + (ry or rx) * math.sin(a)) for a in angles]


def star(x, y, r, points=5, inner=0.5, rounding=0):
    tips = ring_of(points, x, y, r)
    dents = ring_of(points, x, y, r * inner, start=-90 + 180 / points)
    return polygon([p for pair in zip(tips, dents) for p in pair], rounding)


def spokes(count, inner, outer, start=-90):
    """Straight strokes that point away from the origin."""
    ends = zip(ring_of(count, 0, 0, inner, start=start), ring_of(count, 0, 0, outer, start=start))
    return "".join(f"M{a:.1f} {b:.1f}L{c:.1f} {d:.1f}" for (a, b), (c, d) in ends)


def wedges(count, r):
    """Every other slice of a disc round the origin, like the rays of a sun."""
    tips = ring_of(2 * count, 0, 0, r)
    return "".join(polygon([(0, 0), a, b]) for a, b in zip(tips[::2], tips[1::2]))


def heart(x, y, r):
    curve = [(-1.7, -0.1), (-0.8, -1.4), (0, -0.5), (0.8, -1.4), (1.7, -0.1), (0, 0.95)]
    points = [_pair((x + dx * r, y + dy * r)) for dx, dy in curve]
    return f"M{points[-1]}C{' '.join(points)}z"


def scatter(count, x, y, rx, ry, seed=0):
    """Points strewn evenly but irregularly over an ellipse; the same for the same seed."""
    chance = random.Random(seed)
    turn = chance.uniform(0, math.tau)
    points = []
    for i in range(count):
        reach = math.sqrt((i + chance.uniform(0.1, 0.9)) / count)
        angle = turn + i * 2.39996 + chance.uniform(-0.25, 0.25)
        points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    return points
