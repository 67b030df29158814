"""The curves that both kinds of drawing are made of: points in twips, y downwards."""

import math


def euler_curve(x, y, heading_deg, length, k0, k1, n=48):
    """Centre line whose curvature runs linearly from k0 to k1 (1/twip).

    Positive curvature turns clockwise on the page (y grows downwards).
    Returns n+1 points.
    """
    pts = [(x, y)]
    th = math.radians(heading_deg)
    ds = length / n
    for i in range(n):
        # midpoint rule for a smoother integration
        s_mid = (i + 0.5) * ds
        k = k0 + (k1 - k0) * s_mid / length
        th_mid = th + k * ds / 2
        x += ds * math.cos(th_mid)
        y += ds * math.sin(th_mid)
        th += k * ds
        pts.append((x, y))
    return pts


def curve(x, y, heading_deg, knots, step=40.0):
    """Centre line whose curvature (1/twip) runs piecewise linearly through
    knots [(s, k), ...], s being the length along the line from its start."""
    pts = [(x, y)]
    th = math.radians(heading_deg)
    length = knots[-1][0]
    n = max(8, int(length / step))
    ds = length / n

    def k_at(s):
        for (s0, k0), (s1, k1) in zip(knots, knots[1:]):
            if s <= s1:
                return k0 + (k1 - k0) * (s - s0) / ((s1 - s0) or 1)
        return knots[-1][1]
    for i in range(n):
        k = k_at((i + 0.5) * ds)
        th_mid = th + k * ds / 2
        x += ds * math.cos(th_mid)
        y += ds * math.sin(th_mid)
        th += k * ds
        pts.append((x, y))
    return pts


def arc_points(cx, cy, r, a0_deg, a1_deg, n=24):
    return [
        (cx + r * math.cos(math.radians(a0_deg + (a1_deg - a0_deg) * i / n)),
         cy + r * math.sin(math.radians(a0_deg + (a1_deg - a0_deg) * i / n)))
        for i in range(n + 1)
    ]


def catmull_rom(points, closed=False):
    """A Catmull-Rom curve through the points, as cubic segments [(c1, c2, end), ...] from
    the first point; a closed one ends where it starts."""
    pts = list(points)
    n = len(pts)
    segments = []
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segments.append((c1, c2, p2))
    return segments


def direction_at(pts, i):
    """The heading (degrees) of a line of points at its i-th point."""
    a = pts[max(i - 1, 0)]
    b = pts[min(i + 1, len(pts) - 1)]
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def layers(pieces, box):
    """Sorts filled pieces into as few layers as possible whose pieces' boxes never meet.

    Each layer becomes one freeform of many closed outlines. The office fills such a shape
    even-odd, so outlines that overlapped inside one freeform would cut holes; kept apart,
    they fill solid, and a frame opens, saves and renders several times faster than with one
    freeform a piece. `box(piece)` gives a piece's (x0, y0, x1, y1)."""
    def meet(a, b):
        return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]

    result = []
    for piece in pieces:
        b = box(piece)
        for kept, boxes in result:
            if not any(meet(b, other) for other in boxes):
                kept.append(piece)
                boxes.append(b)
                break
        else:
            result.append(([piece], [b]))
    return [kept for kept, _ in result]
