"""Art Deco: a geometric gold frame with sunburst fans, a geometric sans in spaced capitals.

A double rule round the card with quarter fans in its corners, a sunburst over the text and
a smaller one under it, each on stepped rules. URW Gothic (fonts-urw-base35) throughout:
spaced capitals for the wording, the names large in its book weight.
Measures in twips on the 7200 x 10080 card, y downwards.
"""

import math

from drawing.strokes import arc, circle, flipped, line, mirrored, moved, polyline

DISPLAY_NAME = "Art Deco"

FACE = "URW Gothic"
FACES = [(FACE, "swiss")]

INK = "#1e2633"
GOLD = "#b08a3e"

STYLES = {
    "Standard": dict(face=FACE, size=9, color=INK, align="center", before=0, after=3, line=100,
                     spacing=1.2, caps=True, italic=False, bold=False),
    "Text_20_body": dict(size=9, before=0, after=3),
    "Body_20_Text_20_with_20_space_20_after": dict(size=9, before=0, after=15),
    "Name": dict(size=22, color=INK, caps=False, spacing=0.5, before=4, after=4),
    "Reception_20_to_20_Follow": dict(size=9, color=GOLD, before=14, after=0),
    "Instructions": dict(size=9, color="#808080", caps=False, spacing=0, align="start", before=0, after=0),
}

PENS = {
    "heavy": dict(color=GOLD, width=1.5),
    "rule": dict(color=GOLD, width=0.8),
    "fine": dict(color=GOLD, width=0.45),
    "solid": dict(fill=GOLD),
}

CENTRE = 3600
TEXT_FRAME = (800, 2620, 5600, 6200)


def rectangle(pen, inset):
    return polyline(pen, [(inset, inset), (7200 - inset, inset), (7200 - inset, 10080 - inset),
                          (inset, 10080 - inset)], closed=True)


def sunburst(cx, base, radius, lines):
    """A half sun rising from a stepped rule at height `base`, its rays every 15 degrees."""
    s = [arc("rule", cx, base, radius, 180, 360), arc("fine", cx, base, radius * 0.74, 180, 360),
         arc("fine", cx, base, radius + 70, 180, 360)]
    for i in range(1, 12):
        a = math.radians(180 + 15 * i)
        inner, outer = radius * 0.24, radius * (0.98 if i % 2 else 0.72)
        s.append(line("fine", (cx + inner * math.cos(a), base + inner * math.sin(a)),
                      (cx + outer * math.cos(a), base + outer * math.sin(a))))
    # the sun itself: a solid half disc
    half_disc = arc("solid", cx, base, radius * 0.18, 180, 360)
    half_disc.segments.append((half_disc.segments[-1][2], half_disc.start, half_disc.start))
    half_disc.closed = True
    s.append(half_disc)
    # stepped rules under it, shorter each step
    for step, half_width in enumerate(lines):
        y = base + step * 70
        s.append(line("rule" if step == 0 else "fine", (cx - half_width, y), (cx + half_width, y)))
    return s


def corner_fan(x, y):
    """A quarter fan in the top-left corner at (x, y), opening into the card."""
    r = 620
    s = [arc("rule", x, y, r, 0, 90), arc("fine", x, y, r * 0.7, 0, 90)]
    for i in range(1, 6):
        a = math.radians(15 * i)
        s.append(line("fine", (x + 90 * math.cos(a), y + 90 * math.sin(a)),
                      (x + r * math.cos(a), y + r * math.sin(a))))
    return s


def artwork():
    s = [rectangle("heavy", 300), rectangle("fine", 400)]
    fan = corner_fan(400, 400)
    fan += mirrored(fan, CENTRE)
    s += fan + flipped(fan, 5040)
    s += sunburst(CENTRE, 1980, 880, [1700, 1250, 800])
    bottom = sunburst(CENTRE, 0, 560, [1300, 950, 600])
    s += moved(flipped(bottom, 0), 0, 9120)
    return s
