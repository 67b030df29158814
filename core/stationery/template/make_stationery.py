#!/usr/bin/env python3
"""Writes the stationery templates of every card design: envelopes, flaps and reply cards.

For each design (classic, botanical, art-deco, modern) it writes, beside this script:

    DESIGN-envelope-a7.fodt   the front of a US A7 envelope (7 1/4 x 5 1/4 in)
    DESIGN-envelope-c5.fodt   the front of a C5 envelope (229 x 162 mm)
    DESIGN-flap-a7.fodt       the back of the same envelopes: the return address on the flap
    DESIGN-flap-c5.fodt
    DESIGN-reply-letter.fodt  four 5 x 3 1/2 in reply cards on a US Letter sheet
    DESIGN-reply-a4.fodt      four A6 reply cards on an A4 sheet

each with a DESIGN-KIND.json beside it: the page, every text frame's rectangle and every
token paragraph style's face, size and spacing, written from the same values as the
template, for the fit; and the sizes it was made with (the envelope's name; the reply
sheet's paper, its cards' size and each card's rectangle).

Every template is one sheet: its body is one paragraph of the style "Sheet" that holds every
shape of the page, anchored to it and placed from the page's top-left corner, so that the
program can repeat it once a guest (later copies take "NextSheet", which starts a page). The
text frames hold only paragraphs whose whole text is one token ({{return}}, {{addressee}},
{{address}}, {{request}}, {{name}}, {{accepts}}, {{declines}}, {{attending}}): the words
come from the program, in the invitation's language.

The faces, colours and artwork are the designs' own: the layout descriptions, Classic's
ornament and the drawing package in ../../invitation/template/designs, and the sizes of the
papers, cards and envelopes are those of its sizes.py. The build does not run
this script; it uses the files as committed. Run it by hand after changing a design (a test
runs it with --check, which only tells whether the files are what it would write):

    python3 make_stationery.py [--check] [DESIGN...]
"""

import json
import math
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.dont_write_bytecode = True  # no caches beside the sources
HERE = Path(__file__).resolve().parent
# The designs' folder, whose modules this script shares.
sys.path.insert(0, str(HERE.parent.parent / "invitation" / "template" / "designs"))
import art_deco  # noqa: E402
import botanical  # noqa: E402
import classic  # noqa: E402
import make_designs  # noqa: E402
import modern  # noqa: E402
import sizes  # noqa: E402
from drawing import outlines  # noqa: E402
from drawing.curves import layers  # noqa: E402
from drawing.strokes import line, polyline  # noqa: E402

pt = make_designs.pt

# --------------------------------------------------------------------------
# Papers, twips, y downwards

ENVELOPES = sizes.ENVELOPES

EDGE = 360          # nothing of an envelope within 1/4 in of its edge
POSTAL_FOOT = 900   # the post's bar code strip: the bottom 5/8 in stays clear
STAMP = (2520, 1800)  # the stamp corner, top right: 1 3/4 x 1 1/4 in
FLAP_SHARE = 0.4    # the flap is the top 40 % of the back


@dataclass
class Sheet:
    name: str
    width: int
    height: int
    card_width: int
    card_height: int

    def cards(self):
        """The four cards' top-left corners in reading order: a 2 x 2 grid that shares its
        inner cut lines, centred on the sheet."""
        left = (self.width - 2 * self.card_width) // 2
        top = (self.height - 2 * self.card_height) // 2
        return [(left + col * self.card_width, top + row * self.card_height)
                for row in (0, 1) for col in (0, 1)]


SHEETS = [Sheet(paper.name, paper.width, paper.height, sizes.REPLY_CARDS[paper.name].width,
                sizes.REPLY_CARDS[paper.name].height) for paper in sizes.PAPERS]
CARD_CLEARANCE = 360  # artwork stays 1/4 in inside a card's cut lines
PRINTABLE = 360       # an outer cut line closer to the sheet's edge than this would not print
REPLY_TEXT_HEIGHT = 2300  # about the height of a reply card's text in English, twips

# --------------------------------------------------------------------------
# Artwork pieces: a piece is a list of strokes that make one shape (a ring is two)


def pieces_of(strokes):
    return [[s] for s in strokes]


def bounds(pieces):
    pts = [p for piece in pieces for s in piece for p in s.points()]
    return (min(p[0] for p in pts), min(p[1] for p in pts),
            max(p[0] for p in pts), max(p[1] for p in pts))


def transformed(pieces, f):
    return [[s.moved(f) for s in piece] for piece in pieces]


def placed(pieces, x, y, scale=1.0):
    """The pieces scaled and moved so that the middle of their top edge lands on (x, y)."""
    x0, y0, x1, _ = bounds(pieces)
    return transformed(pieces, lambda p: (x + (p[0] - (x0 + x1) / 2) * scale, y + (p[1] - y0) * scale))


def frame_rule(pen, x0, y0, x1, y1):
    return [[polyline(pen, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], closed=True)]]


# --------------------------------------------------------------------------
# The designs: faces, colours, token paragraph styles and artwork
#
# Each style sets every property the program's fit reads (see style_json); "rule" draws a
# line under the paragraph, for the reply card's name to be written on.

TOKEN_STYLE_KEYS = ["face", "size", "italic", "bold", "spacing", "caps", "before", "after", "line"]


def style(face, size, color, align="start", italic=False, bold=False, spacing=0, caps=False,
          before=0, after=0, line=100, rule=None):
    return dict(face=face, size=size, color=color, align=align, italic=italic, bold=bold,
                spacing=spacing, caps=caps, before=before, after=after, line=line, rule=rule)


@dataclass
class Design:
    stem: str        # the file names' first part
    title: str
    faces: list      # (face, generic family), the text face first
    pens: dict       # as the design modules' PENS
    styles: dict     # token paragraph style name -> style()
    motif: object    # () -> pieces: the touch over a flap's address and a reply card, its top
                     #   centre at (0, 0), as large as on a 5 x 3 1/2 in card
    column: object   # (height) -> pieces: the touch beside the envelope's return address
    border: object   # (width, height) -> pieces: the reply card's frame, (0, 0) its corner


def reply_styles(request, name, answer, rule_color):
    """The reply card's styles: the request centred over the lines to be written on."""
    return {
        "Request": dict(request, align="center", after=20),
        "ReplyName": dict(name, after=14, rule=rule_color),
        "Answer": dict(answer, after=6),
        "Attending": dict(answer, before=10, after=0),
    }


# Classic: the invitation's faces and colours (../invitation.fodt) and its amber ornament.
CLASSIC_TEXT, CLASSIC_SCRIPT = "Linux Biolinum O", "Z003"
CLASSIC_INK, CLASSIC_NAME, CLASSIC_AMBER = "#3b3024", "#5a3d12", "#c68a1c"


def classic_design():
    pen = "ornament"

    def motif():
        return placed(outlines.as_strokes(classic.crest(), pen), 0, 0, 0.46)

    def column(height):
        # the invitation's corner flourish, small, at the top-left corner of the lines
        corner = classic.corner()
        corner += outlines.mirror_diag(corner)
        return placed(outlines.as_strokes(corner, pen), -50, -30, height / 2000)

    def border(w, h):
        # the invitation's double rule: a plain outer rule, a finer one with notched corners
        return (outlines.as_strokes(outlines.ring_rect(0, 0, w, h, 22), pen)
                + outlines.as_strokes(outlines.ring_rect(80, 80, w - 80, h - 80, 8, notch=220), pen))

    text = dict(face=CLASSIC_TEXT, color=CLASSIC_INK)
    styles = {
        "Return": style(size=9, **text),
        "Addressee": style(CLASSIC_SCRIPT, 15, CLASSIC_NAME, after=3),
        "Address": style(size=11.5, after=1, **text),
        **reply_styles(style(size=10.5, italic=True, **text),
                       style(CLASSIC_SCRIPT, 12.5, CLASSIC_NAME),
                       style(size=10.5, **text), CLASSIC_INK),
    }
    return Design("classic", "Classic", [(CLASSIC_TEXT, "swiss"), (CLASSIC_SCRIPT, "script")],
                  {pen: dict(fill=CLASSIC_AMBER)}, styles, motif, column, border)


def botanical_design():
    b = botanical

    def motif():
        return placed(pieces_of(b.sprig()), 0, 0, 0.8)

    def column(height):
        return pieces_of(b.branch(0, height, -90, height * 0.82, 0.00025, 3, 300, first=0.3, spread=48))

    def border(w, h):
        return frame_rule("rule", 0, 0, w, h)

    text = dict(face=b.FACE, color=b.INK)
    styles = {
        "Return": style(size=9, after=1, **text),
        "Addressee": style(b.FACE, 15, b.EUCALYPTUS, italic=True, after=2),
        "Address": style(size=12, after=1.5, **text),
        **reply_styles(style(size=11, italic=True, **text),
                       style(b.FACE, 12, b.EUCALYPTUS, italic=True),
                       style(size=11, **text), b.SAGE),
    }
    return Design("botanical", b.DISPLAY_NAME, b.FACES, dict(b.PENS), styles, motif, column, border)


def art_deco_design():
    d = art_deco

    def motif():
        return placed(pieces_of(d.sunburst(0, 0, 360, [720, 520, 330])), 0, 0)

    def column(height):
        return pieces_of([line("heavy", (0, 0), (0, height)), line("fine", (90, 60), (90, height - 60))])

    def border(w, h):
        fan = transformed(pieces_of(d.corner_fan(0, 0)), lambda p: (p[0] * 0.55 + 90, p[1] * 0.55 + 90))
        fans = []
        for fx, fy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
            fans += transformed(fan, lambda p, fx=fx, fy=fy: (p[0] if fx > 0 else w - p[0],
                                                               p[1] if fy > 0 else h - p[1]))
        return (frame_rule("heavy", 0, 0, w, h) + frame_rule("fine", 90, 90, w - 90, h - 90) + fans)

    text = dict(face=d.FACE, color=d.INK)
    caps = dict(caps=True, spacing=1.2)
    styles = {
        "Return": style(size=8, after=1, **caps, **text),
        "Addressee": style(d.FACE, 14, d.INK, spacing=0.5, after=3),
        "Address": style(size=11, spacing=0.8, caps=True, after=1, **text),
        **reply_styles(style(size=9, **caps, **text),
                       style(d.FACE, 12, d.INK, spacing=0.5),
                       style(size=9, **caps, **text), d.GOLD),
    }
    return Design("art-deco", d.DISPLAY_NAME, d.FACES, dict(d.PENS), styles, motif, column, border)


def modern_design():
    m = modern

    def motif():
        return pieces_of([line("accent", (-360, 0), (360, 0))])

    def column(height):
        return pieces_of([line("accent", (0, 0), (0, min(height, 620)))])

    def border(w, h):
        # the invitation's second accent rule, under the text
        return pieces_of([line("accent", (w / 2 - 360, h), (w / 2 + 360, h))])

    light = dict(face=m.LIGHT, color=m.INK)
    styles = {
        "Return": style(m.REGULAR, 8, m.INK, caps=True, spacing=1.2, after=1),
        "Addressee": style(m.LIGHT, 15, m.INK, after=3),
        "Address": style(m.REGULAR, 11, m.INK, after=1),
        **reply_styles(style(size=11, **light),
                       style(m.LIGHT, 12, m.INK),
                       style(size=11, **light), m.INK),
    }
    return Design("modern", m.DISPLAY_NAME, m.FACES, dict(m.PENS), styles, motif, column, border)


DESIGNS = {d.stem: d for d in (classic_design(), botanical_design(), art_deco_design(), modern_design())}

# --------------------------------------------------------------------------
# The sheets' layouts


@dataclass
class TextFrame:
    name: str
    rect: tuple          # x, y, width, height
    paragraphs: list     # (style name, token)


@dataclass
class Layout:
    kind: str
    page: tuple
    cut_rects: list      # (name, rect)
    cut_lines: list      # (name, (x1, y1, x2, y2))
    art: list            # (name, pieces)
    frames: list         # TextFrame
    aligns: dict         # token style -> alignment in this sheet
    areas: list          # (x0, y0, x1, y1): where artwork and text may go, one area each
    keep_out: list       # (x0, y0, x1, y1): where nothing may go
    sizes: dict = field(default_factory=dict)  # the sizes it was made with, for the JSON


RETURN = [("Return", "{{return}}")]
REPLY = [("Request", "{{request}}"), ("ReplyName", "{{name}}"), ("Answer", "{{accepts}}"),
         ("Answer", "{{declines}}"), ("Attending", "{{attending}}")]


def envelope_layout(design, env):
    w, h = env.width, env.height
    # the return address top left, its touch in a narrow column beside it
    column_x, top = EDGE + 300, EDGE + 250
    ret = (column_x + 330, top, 4320, 1400)
    column = placed(design.column(700), column_x, top + 50)
    # the address from a little left of the centre line down to the bar code strip; its
    # frame is top-aligned, as a .doc keeps it (a centred one comes back top-aligned)
    ax = w // 2 - 900
    ay = round(h * 0.53)
    addressee = (ax, ay, w - EDGE - 360 - ax, h - POSTAL_FOOT - ay)
    frames = [TextFrame("Return address", ret, RETURN),
              TextFrame("Addressee", addressee, [("Addressee", "{{addressee}}"), ("Address", "{{address}}")])]
    return Layout("envelope", (w, h), [], [], [("Return artwork", column)], frames, {},
                  [(EDGE, EDGE, w - EDGE, h - EDGE)],
                  [(w - STAMP[0], 0, w, STAMP[1]), (0, h - POSTAL_FOOT, w, h)], {"envelope": env.name})


def flap_layout(design, env):
    w, h = env.width, env.height
    flap = round(h * FLAP_SHARE)
    motif = design.motif()
    motif_h = bounds(motif)[3]
    # the touch and three lines of address centred in the flap
    frame_top = round(flap / 2 - 300 + motif_h / 2)
    art = placed(motif, w / 2, frame_top - 170 - motif_h)
    width = round(w * 0.5)
    ret = ((w - width) // 2, frame_top, width, flap - 250 - frame_top)
    return Layout("flap", (w, h), [], [], [("Flap artwork", art)],
                  [TextFrame("Return address", ret, RETURN)], {"Return": "center"},
                  [(EDGE, EDGE, w - EDGE, h - EDGE)], [(0, flap, w, h)], {"envelope": env.name})


def reply_layout(design, sheet):
    cw, ch = sheet.card_width, sheet.card_height
    cards = sheet.cards()
    (left, top), (right, bottom) = cards[0], (cards[3][0] + cw, cards[3][1] + ch)
    cut_rects, cut_lines = [], []
    if left >= PRINTABLE and top >= PRINTABLE:
        cut_rects.append(("Cut line", (left, top, right - left, bottom - top)))
        across, down = (left, right), (top, bottom)
    else:
        # the cards fill the sheet: its edges are theirs, the inner lines run edge to edge
        across, down = (0, sheet.width), (0, sheet.height)
    cut_lines.append(("Cut line across", (across[0], top + ch, across[1], top + ch)))
    cut_lines.append(("Cut line down", (left + cw, down[0], left + cw, down[1])))

    scale = cw / 7200
    inset = round(CARD_CLEARANCE + 60 * scale)
    motif = design.motif()
    motif_top = round(inset + 300 * scale)
    frame_x = round(cw * 0.15)
    # the text keeps its size on a larger card: half the room it leaves goes above it
    frame_y = round(motif_top + bounds(motif)[3] * scale + 330 * scale + (scale - 1) * REPLY_TEXT_HEIGHT / 2)
    art, frames = [], []
    for number, (cx, cy) in enumerate(cards, 1):
        pieces = transformed(design.border(cw - 2 * inset, ch - 2 * inset),
                             lambda p, cx=cx, cy=cy: (p[0] + cx + inset, p[1] + cy + inset))
        pieces += placed(motif, cx + cw / 2, cy + motif_top, scale)
        art.append((f"Reply card {number} artwork", pieces))
        frames.append(TextFrame(f"Reply card {number}",
                                (cx + frame_x, cy + frame_y, cw - 2 * frame_x, ch - frame_y - inset - 100),
                                REPLY))
    areas = [(cx + CARD_CLEARANCE, cy + CARD_CLEARANCE, cx + cw - CARD_CLEARANCE, cy + ch - CARD_CLEARANCE)
             for cx, cy in cards]
    return Layout("reply", (sheet.width, sheet.height), cut_rects, cut_lines, art, frames, {}, areas, [],
                  {"paper": sheet.name, "card": [cw, ch], "cards": [[cx, cy, cw, ch] for cx, cy in cards]})


def strays(layout):
    """What of the layout lies where it must not: artwork or text outside an area (an envelope
    within 1/4 in of its edge, a card within 1/4 in of its cut lines) or in a keep-out (the
    stamp corner, the bar code strip, below the flap), or artwork over a text frame (a border
    round the whole frame aside)."""
    def inside(b, area):
        return area[0] <= b[0] and area[1] <= b[1] and b[2] <= area[2] and b[3] <= area[3]

    def meet(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
    pen_reach = 20  # half the widest pen, twips
    frames = [(f.name, (x, y, x + w, y + h)) for f in layout.frames for x, y, w, h in [f.rect]]
    art = [(name, tuple(v + pen_reach * sign for v, sign in zip(bounds([piece]), (-1, -1, 1, 1))))
           for name, pieces in layout.art for piece in pieces]
    problems = []
    for name, b in frames + art:
        if not any(inside(b, area) for area in layout.areas):
            problems.append(f"{name} strays out of its area")
        if any(meet(b, out) for out in layout.keep_out):
            problems.append(f"{name} reaches into a place that must stay clear")
    problems += [f"{name} runs into {frame}" for name, b in art for frame, f in frames
                 if meet(b, f) and not inside(f, b)]
    return sorted(set(problems))


# --------------------------------------------------------------------------
# Writing


def artwork_xml(design, name, pieces, indent):
    """One group of freeforms, one freeform a pen (a layer for a filled pen)."""
    paths = []
    for pen, style in design.pens.items():
        mine = [piece for piece in pieces if piece[0].pen == pen]
        if not mine:
            continue
        # a filled pen in layers whose outlines never overlap, so that none cuts a hole
        for layer in (layers(mine, lambda piece: bounds([piece])) if style.get("fill") else [mine]):
            x0, y0, x1, y1 = bounds(layer)
            x0, y0 = math.floor(x0) - 1, math.floor(y0) - 1
            w, h = math.ceil(x1) + 2 - x0, math.ceil(y1) + 2 - y0
            d = "".join(make_designs.stroke_d(s, x0, y0) for piece in layer for s in piece)
            paths.append(f'{indent}  <draw:path draw:style-name="pen_{pen}" svg:x="{pt(x0)}" svg:y="{pt(y0)}"'
                         f' svg:width="{pt(w)}" svg:height="{pt(h)}" svg:viewBox="0 0 {w} {h}" svg:d="{d}"/>')
    body = "\n".join(paths)
    return (f'{indent}<draw:g draw:style-name="art" draw:name="{name}" text:anchor-type="paragraph">\n'
            f'{body}\n{indent}</draw:g>')


def frame_xml(frame, indent):
    x, y, w, h = frame.rect
    paragraphs = "\n".join(f'{indent}    <text:p text:style-name="{s}">{token}</text:p>'
                           for s, token in frame.paragraphs)
    return (f'{indent}<draw:frame draw:style-name="fr1"'
            f' draw:name="{frame.name}" text:anchor-type="paragraph"\n'
            f'{indent}            svg:x="{pt(x)}" svg:y="{pt(y)}" svg:width="{pt(w)}" svg:height="{pt(h)}">\n'
            f'{indent}  <draw:text-box>\n{paragraphs}\n{indent}  </draw:text-box>\n{indent}</draw:frame>')


def sheet_xml(design, layout, indent):
    out = []
    for name, (x, y, w, h) in layout.cut_rects:
        out.append(f'{indent}<draw:rect draw:style-name="cut" draw:name="{name}" text:anchor-type="paragraph"'
                   f' svg:x="{pt(x)}" svg:y="{pt(y)}" svg:width="{pt(w)}" svg:height="{pt(h)}"/>')
    for name, (x1, y1, x2, y2) in layout.cut_lines:
        out.append(f'{indent}<draw:line draw:style-name="cut" draw:name="{name}" text:anchor-type="paragraph"'
                   f' svg:x1="{pt(x1)}" svg:y1="{pt(y1)}" svg:x2="{pt(x2)}" svg:y2="{pt(y2)}"/>')
    out += [artwork_xml(design, name, pieces, indent) for name, pieces in layout.art if pieces]
    out += [frame_xml(frame, indent) for frame in layout.frames]
    return "\n".join(out)


def used_styles(layout):
    names = []
    for frame in layout.frames:
        names += [s for s, _ in frame.paragraphs if s not in names]
    return names


def sheet_styles(design, layout):
    """The token styles of this sheet, with the sheet's own alignment."""
    out = {}
    for name in used_styles(layout):
        out[name] = dict(design.styles[name])
        if name in layout.aligns:
            out[name]["align"] = layout.aligns[name]
    return out


def style_xml(name, s):
    paragraph = make_designs.properties(s, make_designs.PARAGRAPH_PROPERTIES)
    if s["rule"]:
        paragraph += f' fo:border-bottom="0.5pt solid {s["rule"]}" fo:padding-bottom="1pt"'
    return (f'    <style:style style:name="{name}" style:family="paragraph" style:class="text">\n'
            f'      <style:paragraph-properties {paragraph}/>\n'
            f'      <style:text-properties {make_designs.properties(s, make_designs.TEXT_PROPERTIES)}/>\n'
            f'    </style:style>')


def style_json(s):
    return {key: s[key] for key in TOKEN_STYLE_KEYS}


DESCRIPTIONS = {
    "envelope": "the front of the envelope: the return address top left, the guest's address\n"
                "  right of the centre line, clear of the stamp corner and the post's bar code strip",
    "flap": "the back of the envelope: the return address centred on the flap",
    "reply": "four reply cards in a 2 x 2 grid with cut lines, one text frame a card",
}


SHEET_STYLES = """    <!-- The sheet's paragraph: small enough never to push onto another page. -->
    <style:style style:name="Sheet" style:family="paragraph" style:class="text">
      <style:paragraph-properties fo:margin-top="0pt" fo:margin-bottom="0pt" fo:line-height="100%"/>
      <style:text-properties fo:font-size="1pt"/>
    </style:style>
    <style:style style:name="NextSheet" style:family="paragraph" style:parent-style-name="Sheet"
                 style:class="text">
      <style:paragraph-properties fo:break-before="page"/>
    </style:style>
"""


def document(design, layout, title):
    styles = sheet_styles(design, layout)
    faces = [(face, generic) for i, (face, generic) in enumerate(design.faces)
             if i == 0 or any(s["face"] == face for s in styles.values())]
    comment = f"""  Stationery template: {title}, {design.title} design.
  Written by make_stationery.py: change it there, not here.

  One sheet: {DESCRIPTIONS[layout.kind]}.
  The body is one paragraph ("Sheet") that holds every shape, anchored to it and placed
  from the page's top-left corner, back to front; the program repeats it once a guest.
"""
    paragraph_styles = SHEET_STYLES + "\n" + "\n".join(style_xml(name, s) for name, s in styles.items())
    text = f"""      <text:p text:style-name="Sheet">
{sheet_xml(design, layout, "        ")}
      </text:p>"""
    return make_designs.document_xml(comment, title, faces, paragraph_styles, design.pens, layout.page, text)


def geometry(design, layout):
    return {
        "page": list(layout.page),
        "frames": {f.name: list(f.rect) for f in layout.frames},
        "styles": {name: style_json(s) for name, s in sheet_styles(design, layout).items()},
        **layout.sizes,
    }


TEMPLATES = (
    [(f"envelope-{e.name}", f"Envelope {e.name.upper()}", envelope_layout, e) for e in ENVELOPES]
    + [(f"flap-{e.name}", f"Envelope flap {e.name.upper()}", flap_layout, e) for e in ENVELOPES]
    + [(f"reply-{s.name}", f"Reply cards on {'A4' if s.name == 'a4' else 'US Letter'}", reply_layout, s)
       for s in SHEETS]
)


def main():
    check = "--check" in sys.argv[1:]
    names = [a for a in sys.argv[1:] if a != "--check"] or list(DESIGNS)
    unknown = [n for n in names if n not in DESIGNS]
    if unknown:
        print(f"no design named {', '.join(unknown)}: the designs are {', '.join(DESIGNS)}", file=sys.stderr)
        return 2
    current = True
    for name in names:
        design = DESIGNS[name]
        for kind, title, make_layout, paper in TEMPLATES:
            layout = make_layout(design, paper)
            stem = f"{name}-{kind}"
            problems = strays(layout)
            if problems:
                raise SystemExit(f"{stem}: " + "; ".join(problems))
            current &= make_designs.write(HERE / f"{stem}.fodt", document(design, layout, title), check)
            current &= make_designs.write(HERE / f"{stem}.json",
                                          json.dumps(geometry(design, layout), indent=2) + "\n", check)
    return 0 if current else 1


if __name__ == "__main__":
    sys.exit(main())
