"""Botanical: line-drawn eucalyptus sprays in sage green, a refined old-style serif.

A spray of leaves arches over the text, a small sprig sits under it, a hairline rule frames
the card. EB Garamond (fonts-ebgaramond) throughout, the names in its italic.
Measures in twips on the 7200 x 10080 card, y downwards.
"""

import math

from drawing.curves import direction_at
from drawing.strokes import circle, leaf, mirrored, path_along, polyline, smooth

DISPLAY_NAME = "Botanical"

FACE = "EB Garamond 12"
FACES = [(FACE, "roman")]

INK = "#33413a"
SAGE = "#7c9a82"
EUCALYPTUS = "#587a66"

STYLES = {
    "Standard": dict(face=FACE, size=12, color=INK, align="center", before=0, after=2, line=100,
                     spacing=0, caps=False, italic=False, bold=False),
    "Text_20_body": dict(size=12.5, before=0, after=2),
    "Body_20_Text_20_with_20_space_20_after": dict(size=12.5, before=0, after=18),
    "Name": dict(size=30, color=EUCALYPTUS, italic=True, before=3, after=3),
    "Reception_20_to_20_Follow": dict(size=12, italic=True, before=14, after=0),
    "Instructions": dict(size=10, color="#808080", align="start", before=0, after=0),
}

PENS = {
    "rule": dict(color=SAGE, width=0.6),
    "stem": dict(color=EUCALYPTUS, width=0.9),
    "leaf": dict(color=SAGE, width=0.75),
    "vein": dict(color=SAGE, width=0.4),
    "berry": dict(fill=EUCALYPTUS),
}

CENTRE = 3600
# The text's box: clear of the spray above and the sprig below.
TEXT_FRAME = (950, 2720, 5300, 6440)


def branch(x, y, heading, length, bend, leaves, size, first=0.18, spread=52):
    """A stem with leaves in pairs along it, smaller towards its tip, and a leaf at the tip."""
    stem = path_along(x, y, heading, length, bend, 40)
    shapes = [smooth("stem", stem)]
    for i in range(leaves):
        t = first + (0.95 - first) * i / max(leaves - 1, 1)
        k = min(int(t * (len(stem) - 1)), len(stem) - 1)
        px, py = stem[k]
        th = direction_at(stem, k)
        scale = 1 - 0.45 * t
        for side in (-1, 1):
            angle = th + side * spread
            shapes += leaf("leaf", px, py, angle, size * scale, size * 0.46 * scale, "vein",
                           bend=side * 0.0006)
    tx, ty = stem[-1]
    shapes += leaf("leaf", tx, ty, direction_at(stem, len(stem) - 1), size * 0.6, size * 0.28, "vein")
    return shapes


def spray():
    """Two branches arching out from the card's axis over the text, with berries."""
    half = branch(CENTRE - 60, 1900, 194, 2250, 0.00030, 5, 540, first=0.2)
    half += leaf("leaf", CENTRE - 30, 1870, 228, 440, 190, "vein", bend=-0.0005)
    whole = half + mirrored(half, CENTRE)
    whole += leaf("leaf", CENTRE, 1860, -90, 560, 220, "vein")
    for dx, dy, r in ((0, 1970, 55), (-150, 2030, 45), (150, 2030, 45), (-300, 2070, 35), (300, 2070, 35)):
        whole.append(circle("berry", CENTRE + dx, dy, r))
    return whole


def sprig():
    """A small sprig under the text, on the card's axis."""
    half = branch(CENTRE - 50, 9330, 186, 1150, -0.0004, 3, 330, first=0.3)
    whole = half + mirrored(half, CENTRE)
    for dx, r in ((0, 42), (-120, 32), (120, 32)):
        whole.append(circle("berry", CENTRE + dx, 9360, r))
    return whole


def artwork():
    inset = 330
    rule = polyline("rule", [(inset, inset), (7200 - inset, inset), (7200 - inset, 10080 - inset),
                             (inset, 10080 - inset)], closed=True)
    return [rule] + spray() + sprig()
