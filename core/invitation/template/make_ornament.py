#!/usr/bin/env python3
"""Draws the amber ornamental frame of the invitation template.

Rewrites, in invitation.fodt, every region between

    <!-- ornament:begin NAME LEFT TOP -->   and   <!-- ornament:end -->

with the filled paths of one frame whose top-left corner is at LEFT, TOP
(points, measured from the page's top-left corner). Both frames are drawn
from the same artwork, so they are identical.

The build does not run this script; it uses invitation.fodt as committed.
Run it by hand after changing the artwork:

    python3 make_ornament.py [invitation.fodt]

Geometry is worked out in twips inside a 6328 x 9610 twip frame, y downwards.
Every stroke is a filled outline (a pen of varying width along a curve), so
the whole frame is made of filled freeform shapes without outlines.
"""

import math
import re
import sys
from pathlib import Path

W, H = 6328, 9610  # frame size in twips

# --------------------------------------------------------------------------
# Curves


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


# --------------------------------------------------------------------------
# Artwork


def corner():
    """Ornament of the top-left corner, corner of the frame at (0, 0).

    Drawn as the half above the diagonal; the caller mirrors it across the
    diagonal for the half along the left edge.
    """
    s = []
    # an arch of thick and thin line sweeping round the corner from the
    # diagonal, along the top edge, and curling inwards into a spiral
    arch = curve(540, 540, -45, [(0, 0.0013), (560, 0.0013), (660, 0.0), (900, 0.0),
                                 (1050, 0.0025), (1600, 0.0135)])
    s.append(("pen", pen(arch, taper(64, 14, 1.1))))
    s += circle(*arch[-1], 34)
    # a smaller counter-scroll growing from the arch back towards the corner
    bx, by = arch[len(arch) * 64 // 100]
    counter = curve(bx, by, 205, [(0, -0.001), (260, -0.004), (560, -0.018)])
    s.append(("pen", pen(counter, taper(36, 10, 1.0))))
    s += circle(*counter[-1], 24)
    # a leaf inside the arch, pointing into the card
    x, y = arch[len(arch) * 34 // 100]
    s += leaf(x, y, 38, 260, 78, 0.0022)
    return s


def corner_centre():
    """Pieces that sit on the diagonal of the top-left corner."""
    s = []
    # a four-petalled flower in the pocket of the corner
    cx = cy = 225
    for a in (45, 135, 225, 315):
        r = 120 if a != 45 else 105
        s += drop(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)),
                  a + 180, r - 10, 66)
    s += circle(cx, cy, 30)
    # a drop pointing into the card, and a ball where the arch turns
    s += drop(560, 560, 45, 340, 112)
    s += circle(540, 540, 46)
    return s


def mirror_diag(shapes):
    return transform(shapes, lambda p: (p[1], p[0]))


def crest(scale=1.0):
    """Centre-piece of the top edge, symmetric about x = 0, top near y = 0."""
    half = []
    # large upper scroll: rises away from the centre and curls down
    big, c = scroll(60, 640, -28, 1450, -0.0004, 0.0098, 60, 14, ball=38)
    half += big
    # smaller lower scroll curling upwards
    small, c2 = scroll(70, 720, 18, 820, 0.0, -0.0135, 40, 12, ball=28)
    half += small
    # leaves on the big scroll
    x, y = c[len(c) * 32 // 100]
    half += leaf(x, y, -62, 260, 80, -0.0015)
    x, y = c[len(c) * 58 // 100]
    half += leaf(x, y, 70, 230, 70, 0.002)
    whole = half + transform(half, lambda p: (-p[0], p[1]))
    # centre sprig: tall leaf upwards, two side leaves, drop downwards, ball
    whole += leaf(0, 590, -90, 470, 140)
    whole += leaf(-10, 600, -140, 300, 90, -0.001)
    whole += leaf(10, 600, -40, 300, 90, 0.001)
    whole += drop(0, 690, 90, 330, 110)
    whole += circle(0, 650, 52)
    if scale != 1.0:
        whole = transform(whole, lambda p: (p[0] * scale, p[1] * scale))
    return whole


def side_mark():
    """Small lozenge on the side rules, centred at (0, 0)."""
    s = []
    s += leaf(0, 0, -90, 260, 70)
    s += leaf(0, 0, 90, 260, 70)
    s += circle(0, 0, 40)
    return s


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


def frame():
    s = []
    # double rule round the edge; the outer one marks the frame's extent
    s += ring_rect(0, 0, W, H, 30)
    s += ring_rect(100, 100, W - 100, H - 100, 10, notch=300)
    tl = corner() + mirror_diag(corner()) + corner_centre()
    tl = transform(tl, lambda p: (p[0] - 50, p[1] - 50))
    s += tl
    s += transform(tl, lambda p: (W - p[0], p[1]))
    s += transform(tl, lambda p: (p[0], H - p[1]))
    s += transform(tl, lambda p: (W - p[0], H - p[1]))
    s += transform(crest(), lambda p: (p[0] + W / 2, p[1] + 100))
    s += transform(crest(0.9), lambda p: (p[0] + W / 2, H - 100 - p[1]))
    for x in (105, W - 105):
        s += transform(side_mark(), lambda p, x=x: (p[0] + x, p[1] + H / 2))
    return s


# --------------------------------------------------------------------------
# Output


def fmt(v):
    return str(int(round(v)))


def smooth(run):
    """Catmull-Rom through the points of an open run, as cubic segments."""
    out = []
    n = len(run)
    for i in range(n - 1):
        p0 = run[max(i - 1, 0)]
        p1 = run[i]
        p2 = run[i + 1]
        p3 = run[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append((c1, c2, p2))
    return out


def shape_path(kind, data):
    """Returns (list of points for the bounding box, path builder)."""
    if kind == "circle":
        x, y, r = data
        k = 0.5523 * r
        pts = [(x - r, y - r), (x + r, y + r)]

        def build(ox, oy):
            X, Y = x - ox, y - oy
            return (f"M{fmt(X + r)} {fmt(Y)}"
                    f"C{fmt(X + r)} {fmt(Y + k)} {fmt(X + k)} {fmt(Y + r)} {fmt(X)} {fmt(Y + r)}"
                    f"C{fmt(X - k)} {fmt(Y + r)} {fmt(X - r)} {fmt(Y + k)} {fmt(X - r)} {fmt(Y)}"
                    f"C{fmt(X - r)} {fmt(Y - k)} {fmt(X - k)} {fmt(Y - r)} {fmt(X)} {fmt(Y - r)}"
                    f"C{fmt(X + k)} {fmt(Y - r)} {fmt(X + r)} {fmt(Y - k)} {fmt(X + r)} {fmt(Y)}Z")
        return pts, build
    if kind == "pen":
        left, right = data
        pts = left + right

        def build(ox, oy):
            d = [f"M{fmt(left[0][0] - ox)} {fmt(left[0][1] - oy)}"]
            for run, first in ((left, False), (right, True)):
                if first:
                    d.append(f"L{fmt(run[0][0] - ox)} {fmt(run[0][1] - oy)}")
                for c1, c2, p in smooth(run):
                    d.append(f"C{fmt(c1[0] - ox)} {fmt(c1[1] - oy)} {fmt(c2[0] - ox)} "
                             f"{fmt(c2[1] - oy)} {fmt(p[0] - ox)} {fmt(p[1] - oy)}")
            d.append("Z")
            return "".join(d)
        return pts, build
    if kind == "poly2":
        outer, inner = data
        pts = outer

        def build(ox, oy):
            d = []
            for run in (outer, inner):
                d.append(f"M{fmt(run[0][0] - ox)} {fmt(run[0][1] - oy)}")
                d += [f"L{fmt(x - ox)} {fmt(y - oy)}" for x, y in run[1:]]
                d.append("Z")
            return "".join(d)
        return pts, build
    raise ValueError(kind)


def pt(twips):
    return f"{twips / 20:.2f}".rstrip("0").rstrip(".") + "pt"


def layers(shapes):
    """Sorts the pieces into as few layers as possible whose pieces' boxes never meet.

    Each layer becomes one freeform shape of many closed outlines. The office fills such a
    shape even-odd, so outlines that overlapped inside one shape would cut holes; kept
    apart, they fill solid, and the frame opens, saves and renders several times faster
    than with one shape a piece."""
    def box(piece):
        pts, _ = shape_path(*piece)
        return (min(p[0] for p in pts), min(p[1] for p in pts),
                max(p[0] for p in pts), max(p[1] for p in pts))

    def meet(a, b):
        return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]

    result = []
    for piece in shapes:
        b = box(piece)
        for pieces, boxes in result:
            if not any(meet(b, other) for other in boxes):
                pieces.append(piece)
                boxes.append(b)
                break
        else:
            result.append(([piece], [b]))
    return [pieces for pieces, _ in result]


def paths_xml(left_pt, top_pt, indent):
    left = round(left_pt * 20)
    top = round(top_pt * 20)
    lines = []
    for i, layer in enumerate(layers(frame())):
        built = [shape_path(kind, data) for kind, data in layer]
        pts = [p for piece_pts, _ in built for p in piece_pts]

        def build(ox, oy, built=built):
            return "".join(piece_build(ox, oy) for _, piece_build in built)
        x0 = math.floor(min(p[0] for p in pts))
        y0 = math.floor(min(p[1] for p in pts))
        x1 = math.ceil(max(p[0] for p in pts))
        y1 = math.ceil(max(p[1] for p in pts))
        w, h = max(x1 - x0, 1), max(y1 - y0, 1)
        lines.append(
            f'{indent}<draw:path draw:style-name="gr3" draw:z-index="{i}"'
            f' svg:x="{pt(left + x0)}" svg:y="{pt(top + y0)}"'
            f' svg:width="{pt(w)}" svg:height="{pt(h)}"'
            f' svg:viewBox="0 0 {w} {h}" svg:d="{build(x0, y0)}"/>')
    return "\n".join(lines)


def main():
    target = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_name("invitation.fodt"))
    text = target.read_text(encoding="utf-8")
    pattern = re.compile(
        r"([ \t]*)<!-- ornament:begin (\w+) ([\d.]+)pt ([\d.]+)pt -->.*?<!-- ornament:end -->",
        re.S)

    def repl(m):
        indent, name, left, top = m.group(1), m.group(2), float(m.group(3)), float(m.group(4))
        return (f"{indent}<!-- ornament:begin {name} {m.group(3)}pt {m.group(4)}pt -->\n"
                f"{paths_xml(left, top, indent)}\n"
                f"{indent}<!-- ornament:end -->")

    new, count = pattern.subn(repl, text)
    if count == 0:
        sys.exit("no ornament markers found in " + str(target))
    target.write_text(new, encoding="utf-8")
    print(f"{target}: {count} frame(s) drawn")


if __name__ == "__main__":
    main()
