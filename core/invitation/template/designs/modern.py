"""Modern: no ornament, generous white space, black type with one accent colour.

The names large in a light sans, the rest small; the only marks are two short accent rules
on the card's axis, one above the names' block and one under the text. Lato
(fonts-lato): its light weight for the names and wording, spaced capitals for the date.
Measures in twips on the 7200 x 10080 card, y downwards.
"""

from drawing.strokes import line

DISPLAY_NAME = "Modern"

LIGHT = "Lato Light"
REGULAR = "Lato"
FACES = [(LIGHT, "swiss"), (REGULAR, "swiss")]

INK = "#1a1a1a"
ACCENT = "#b0503c"

STYLES = {
    "Standard": dict(face=REGULAR, size=8.5, color=INK, align="center", before=0, after=4, line=100,
                     spacing=1.2, caps=True, italic=False, bold=False),
    "Text_20_body": dict(face=LIGHT, size=11, spacing=0.3, caps=False, before=0, after=2),
    "Body_20_Text_20_with_20_space_20_after": dict(size=11, before=0, after=20),
    "Name": dict(face=LIGHT, size=27, spacing=0, caps=False, before=2, after=2),
    "Reception_20_to_20_Follow": dict(size=8.5, color=ACCENT, before=18, after=0),
    "Instructions": dict(face=LIGHT, size=9.5, color="#808080", spacing=0, caps=False, align="start",
                         before=0, after=0),
}

PENS = {
    "accent": dict(color=ACCENT, width=1.0),
}

CENTRE = 3600
TEXT_FRAME = (800, 2400, 5600, 6950)


def artwork():
    return [line("accent", (CENTRE - 360, 1500), (CENTRE + 360, 1500)),
            line("accent", (CENTRE - 360, 9420), (CENTRE + 360, 9420))]
