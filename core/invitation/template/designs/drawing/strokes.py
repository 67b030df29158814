"""Line drawing for the card designs: strokes of a pen of one width, in twips, y downwards.

A drawing is a list of Stroke values. Each holds the points of one open or closed line as
cubic segments; make_designs.py writes every stroke of one pen as one freeform. A Word
freeform closes every part of a shape of several parts, so an open line is written there and
back along itself: it looks the same, and nothing is closed across it.
"""

import math
from dataclasses import dataclass, field

from .curves import catmull_rom, direction_at, euler_curve


@dataclass
class Stroke:
    pen: str                       # name of the pen (colour, width, fill) in the layout
    start: tuple
    segments: list = field(default_factory=list)  # [(c1, c2, end), ...]
    closed: bool = False

    def points(self):
        """Every point and control point, for bounding boxes."""
        yield self.start
        for c1, c2, end in self.segments:
            yield c1
            yield c2
            yield end

    def moved(self, f):
        return Stroke(self.pen, f(self.start),
                      [(f(c1), f(c2), f(end)) for c1, c2, end in self.segments], self.closed)


def line(pen, a, b):
    return Stroke(pen, a, [(a, b, b)])


def polyline(pen, points, closed=False):
    s = Stroke(pen, points[0], [(p, q, q) for p, q in zip(points, points[1:])], closed)
    if closed:
        s.segments.append((points[-1], points[0], points[0]))
    return s


def smooth(pen, points, closed=False):
    """A Catmull-Rom curve through the points."""
    pts = list(points)
    return Stroke(pen, pts[0], catmull_rom(pts, closed), closed)


def arc(pen, cx, cy, r, a0, a1, closed=False):
    """A circular arc from angle a0 to a1 (degrees, clockwise on the page), as cubics."""
    parts = max(1, math.ceil(abs(a1 - a0) / 45))
    step = math.radians(a1 - a0) / parts
    k = 4 / 3 * math.tan(step / 4) * r

    def at(a):
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    a = math.radians(a0)
    s = Stroke(pen, at(a), [], closed)
    for _ in range(parts):
        b = a + step
        p, q = at(a), at(b)
        c1 = (p[0] - k * math.sin(a), p[1] + k * math.cos(a))
        c2 = (q[0] + k * math.sin(b), q[1] - k * math.cos(b))
        s.segments.append((c1, c2, q))
        a = b
    return s


def circle(pen, cx, cy, r):
    return arc(pen, cx, cy, r, 0, 360, closed=True)


def path_along(x, y, heading, length, bend=0.0, n=24):
    """Points of a line that starts at (x, y) in the direction `heading` (degrees) and
    turns by `bend` radians a twip (positive: clockwise on the page)."""
    return euler_curve(x, y, heading, length, bend, bend, n)


def leaf(pen, x, y, heading, length, width, vein_pen=None, bend=0.0):
    """A pointed leaf outline from its base at (x, y), with a vein along its middle."""
    mid = path_along(x, y, heading, length, bend, 12)
    left, right = [], []
    for i, (px, py) in enumerate(mid):
        t = i / (len(mid) - 1)
        w = width / 2 * math.sin(math.pi * t ** 0.85) ** 0.9
        th = math.radians(direction_at(mid, i))
        nx, ny = -math.sin(th), math.cos(th)
        left.append((px + nx * w, py + ny * w))
        right.append((px - nx * w, py - ny * w))
    outline = left + right[::-1][1:-1]
    shapes = [smooth(pen, outline, closed=True)]
    if vein_pen:
        shapes.append(smooth(vein_pen, mid[:-2]))
    return shapes


def mirrored(strokes, axis_x):
    return [s.moved(lambda p: (2 * axis_x - p[0], p[1])) for s in strokes]


def flipped(strokes, axis_y):
    return [s.moved(lambda p: (p[0], 2 * axis_y - p[1])) for s in strokes]


def moved(strokes, dx, dy):
    return [s.moved(lambda p: (p[0] + dx, p[1] + dy)) for s in strokes]
