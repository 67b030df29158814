"""Classic: the card the program has always made; an amber ornamental frame, the names
in a formal script.

Its US Letter sheet is ../invitation.fodt, whose frames make_ornament.py draws from the
artwork here; make_designs.py only moves that sheet's shapes onto A4.

The frame is worked out in twips inside a 6328 x 9610 twip box, y downwards. Every stroke
is a filled outline (a pen of varying width along a curve), so the whole frame is made of
filled freeform shapes without outlines.
"""

import math

from drawing.curves import curve
from drawing.outlines import circle, drop, leaf, mirror_diag, pen, ring_rect, scroll, taper, transform

DISPLAY_NAME = "Classic"

W, H = 6328, 9610  # frame size in twips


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
