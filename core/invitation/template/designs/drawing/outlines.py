"""Filled outlines: the strokes of a pen whose width changes along its line, as Classic's
amber ornament is drawn. Twips, y downwards.

A shape is a (kind, data) pair:

    ("pen", [left, right])       the outline of a pen along a centre line: its two sides,
                                 open runs of points joined at their ends
    ("circle", (x, y, r))        a round ball
    ("poly2", (outer, inner))    a ring: two closed runs of points
"""

import math

from .curves import arc_points, catmull_rom, euler_curve
from .strokes import Stroke, circle as stroke_circle, polyline


def pen(centre, width_at):
    """Closed outline of a pen of width width_at(t), t in [0, 1], along centre."""
    n = len(centre)
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        a = centre[max(i - 1, 0)]
        b = centre[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = width_at(i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return [left, right[::-1]]  # two open runs, joined at the ends


def taper(w0, w1, power=1.0):
    return lambda t: w1 + (w0 - w1) * (1 - t) ** power


def leaf_profile(wmax, power=0.75, skew=0.4):
    """Pointed at both ends, widest at t = skew."""
    def f(t):
        if t <= skew:
            u = t / skew
        else:
            u = (1 - t) / (1 - skew)
        return wmax * math.sin(u * math.pi / 2) ** power
    return f


def scroll(x, y, heading, length, k0, k1, w0, w1, ball=None, n=36):
    """A tapering scroll ending in a curl and, optionally, a round ball."""
    c = euler_curve(x, y, heading, length, k0, k1, n)
    shapes = [("pen", pen(c, taper(w0, w1, 1.2)))]
    if ball:
        ex, ey = c[-1]
        shapes.append(("circle", (ex, ey, ball)))
    return shapes, c


def leaf(x, y, heading, length, width, bend=0.0):
    """A pointed leaf from (x, y) along heading; bend curls it (1/twip)."""
    c = euler_curve(x, y, heading, length, bend, bend, 16)
    return [("pen", pen(c, leaf_profile(width)))]


def drop(x, y, heading, length, width):
    """A teardrop: round at (x, y), pointed at the far end."""
    c = euler_curve(x, y, heading, length, 0, 0, 16)

    def f(t):
        return width * math.sin(min(1.0, (1 - t) * 1.6) * math.pi / 2) ** 0.7 * (
            math.sin(min(1.0, t * 3.2) * math.pi / 2) ** 0.5)
    return [("pen", pen(c, f))]


def circle(x, y, r):
    return [("circle", (x, y, r))]


def ring_rect(x0, y0, x1, y1, t, notch=0):
    """A thin rectangular rule of thickness t; with notch > 0 its corners
    are cut by inward quarter circles of that radius."""
    def outline(a0, b0, a1, b1, r):
        if r <= 0:
            return [(a0, b0), (a1, b0), (a1, b1), (a0, b1)]
        pts = []
        # top-left notch, centred on the corner, bowing inwards
        pts += arc_points(a0, b0, r, 90, 0)
        pts += arc_points(a1, b0, r, 180, 90)
        pts += arc_points(a1, b1, r, 270, 180)
        pts += arc_points(a0, b1, r, 360, 270)
        return pts
    outer = outline(x0, y0, x1, y1, notch)
    inner = outline(x0 + t, y0 + t, x1 - t, y1 - t, notch + t if notch else 0)
    return [("poly2", (outer, inner[::-1]))]


def transform(shapes, f):
    out = []
    for kind, data in shapes:
        if kind == "pen":
            out.append((kind, [[f(p) for p in run] for run in data]))
        elif kind == "poly2":
            out.append((kind, tuple([f(p) for p in run] for run in data)))
        elif kind == "circle":
            x, y, r = data
            # only uniform scales and mirrors are used: measure the radius
            x2, y2 = f((x + r, y))
            x1, y1 = f((x, y))
            out.append((kind, (x1, y1, math.hypot(x2 - x1, y2 - y1))))
    return out


def mirror_diag(shapes):
    return transform(shapes, lambda p: (p[1], p[0]))


def as_strokes(shapes, pen_name):
    """The shapes as closed strokes of a filled pen, a list of strokes each (a ring is two)."""
    out = []
    for kind, data in shapes:
        if kind == "circle":
            out.append([stroke_circle(pen_name, *data)])
        elif kind == "pen":
            left, right = data
            segments = (catmull_rom(left) + [(left[-1], right[0], right[0])]
                        + catmull_rom(right) + [(right[-1], left[0], left[0])])
            out.append([Stroke(pen_name, left[0], segments, closed=True)])
        elif kind == "poly2":
            out.append([polyline(pen_name, run, closed=True) for run in data])
    return out
