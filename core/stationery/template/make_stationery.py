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
template, for the fit.

Every template is one sheet: its body is one paragraph of the style "Sheet" that holds every
shape of the page, anchored to it and placed from the page's top-left corner, so that the
program can repeat it once a guest (later copies take "NextSheet", which starts a page). The
text frames hold only paragraphs whose whole text is one token ({{return}}, {{addressee}},
{{address}}, {{request}}, {{name}}, {{accepts}}, {{declines}}, {{attending}}): the words
come from the program, in the invitation's language.

The faces, colours and artwork are the designs' own: the layout descriptions and drawing
code in ../../invitation/template/designs, and Classic's ornament. The build does not run
this script; it uses the files as committed. Run it by hand after changing a design (a test
runs it with --check, which only tells whether the files are what it would write):

    python3 make_stationery.py [--check] [DESIGN...]
"""

import json
import math
import sys
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True  # no caches beside the sources
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "invitation" / "template" / "designs"))
import art_deco  # noqa: E402
import botanical  # noqa: E402
import make_designs  # noqa: E402
import make_ornament  # noqa: E402  (on the path that drawing.py adds)
import modern  # noqa: E402
from drawing import Stroke, circle, line, polyline  # noqa: E402

pt = make_designs.pt

# --------------------------------------------------------------------------
# Papers, twips, y downwards


@dataclass
class Envelope:
    name: str
    width: int
    height: int


ENVELOPES = [Envelope("a7", 10440, 7560), Envelope("c5", 12983, 9184)]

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


SHEETS = [Sheet("letter", 15840, 12240, 7200, 5040), Sheet("a4", 16838, 11906, 8391, 5953)]
CARD_CLEARANCE = 360  # artwork stays 1/4 in inside a card's cut lines
PRINTABLE = 360       # an outer cut line closer to the sheet's edge than this would not print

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


def placed(pieces, x, y, scale=1.0, anchor="top"):
    """The pieces scaled and moved so that the middle of their top edge (anchor "top") or
    their top-left corner (anchor "top-left") lands on (x, y)."""
    x0, y0, x1, _ = bounds(pieces)
    ox = (x0 + x1) / 2 if anchor == "top" else x0
    return transformed(pieces, lambda p: (x + (p[0] - ox) * scale, y + (p[1] - y0) * scale))


def ornament_pieces(shapes, pen):
    """Classic's ornament pieces (filled outlines, see make_ornament.py) as strokes."""
    out = []
    for kind, data in shapes:
        if kind == "circle":
            out.append([circle(pen, *data)])
        elif kind == "pen":
            left, right = data
            segments = (make_ornament.smooth(left) + [(left[-1], right[0], right[0])]
                        + make_ornament.smooth(right) + [(right[-1], left[0], left[0])])
            out.append([Stroke(pen, left[0], segments, closed=True)])
        elif kind == "poly2":
            out.append([polyline(pen, run, closed=True) for run in data])
    return out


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
    motif: object    # () -> pieces: the centred touch over a flap's address and a reply card
    column: object   # (height) -> pieces: the touch beside the envelope's return address
    border: object   # (width, height) -> pieces: the reply card's frame, (0, 0) its corner


def reply_styles(request, name, answer, rule_color):
    return {
        "Request": request,
        "ReplyName": dict(name, rule=rule_color),
        "Answer": answer,
        "Attending": dict(answer, before=answer["before"] + 6),
    }


# Classic: the invitation's faces and colours (../invitation.fodt) and its amber ornament.
CLASSIC_TEXT, CLASSIC_SCRIPT = "Linux Biolinum O", "Z003"
CLASSIC_INK, CLASSIC_NAME, CLASSIC_AMBER = "#3b3024", "#5a3d12", "#c68a1c"


def classic_design():
    pen = "ornament"

    def motif():
        return ornament_pieces(make_ornament.crest(), pen)

    def column(height):
        # the invitation's side rule with its lozenge, as a short upright rule
        mark = placed(ornament_pieces(make_ornament.side_mark(), pen), 0, 0, 0.8)
        mark_h = bounds(mark)[3]
        gap = 60
        rule = [[polyline(pen, [(-8, 0), (8, 0), (8, length), (-8, length)], closed=True)]
                for length in [(height - mark_h) / 2 - gap]]
        below = transformed(rule, lambda p: (p[0], p[1] + (height + mark_h) / 2 + gap))
        return rule + transformed(mark, lambda p: (p[0], p[1] + (height - mark_h) / 2)) + below

    def border(w, h):
        # the invitation's double rule: a plain outer rule, a finer one with notched corners
        return (ornament_pieces(make_ornament.ring_rect(0, 0, w, h, 22), pen)
                + ornament_pieces(make_ornament.ring_rect(80, 80, w - 80, h - 80, 8, notch=220), pen))

    text = dict(face=CLASSIC_TEXT, color=CLASSIC_INK)
    styles = {
        "Return": style(size=9, **text),
        "Addressee": style(CLASSIC_SCRIPT, 15, CLASSIC_NAME, after=3),
        "Address": style(size=11.5, after=1, **text),
        **reply_styles(style(size=10.5, italic=True, align="center", after=16, **text),
                       style(CLASSIC_SCRIPT, 13, CLASSIC_NAME, after=12),
                       style(size=10.5, after=5, **text), CLASSIC_INK),
    }
    return Design("classic", "Classic", [(CLASSIC_TEXT, "swiss"), (CLASSIC_SCRIPT, "script")],
                  {pen: dict(fill=CLASSIC_AMBER)}, styles, motif, column, border)


def botanical_design():
    b = botanical
    pens = dict(b.PENS)

    def motif():
        return pieces_of(b.sprig())

    def column(height):
        sprig = b.branch(0, height, -90, height * 0.82, 0.00025, 3, 300, first=0.3, spread=48)
        sprig += [circle("berry", dx, height - dy, r) for dx, dy, r in ((-90, 70, 30), (80, 140, 26))]
        return pieces_of(sprig)

    def border(w, h):
        return frame_rule("rule", 0, 0, w, h)

    text = dict(face=b.FACE, color=b.INK)
    styles = {
        "Return": style(size=9, **text),
        "Addressee": style(b.FACE, 15, b.EUCALYPTUS, italic=True, after=2),
        "Address": style(size=12, after=0, **text),
        **reply_styles(style(size=11, italic=True, align="center", after=16, **text),
                       style(b.FACE, 13, b.EUCALYPTUS, italic=True, after=12),
                       style(size=11, after=5, **text), b.SAGE),
    }
    return Design("botanical", b.DISPLAY_NAME, b.FACES, pens, styles, motif, column, border)


def art_deco_design():
    d = art_deco

    def motif():
        return pieces_of(d.sunburst(0, 0, 520, [1000, 720, 440]))

    def column(height):
        return pieces_of([line("heavy", (0, 0), (0, height)), line("fine", (95, 90), (95, height - 90)),
                          line("fine", (-95, 90), (-95, height - 90))])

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
        "Address": style(size=11, spacing=0.8, caps=True, after=1, **{"face": d.FACE, "color": d.INK}),
        **reply_styles(style(size=9, align="center", after=16, **caps, **text),
                       style(d.FACE, 12, d.INK, spacing=0.5, after=12),
                       style(size=9, after=6, **caps, **text), d.GOLD),
    }
    return Design("art-deco", d.DISPLAY_NAME, d.FACES, dict(d.PENS), styles, motif, column, border)


def modern_design():
    m = modern

    def motif():
        return pieces_of([line("accent", (-360, 0), (360, 0))])

    def column(height):
        return pieces_of([line("accent", (0, 0), (0, min(height, 620)))])

    def border(w, h):
        return []

    light = dict(face=m.LIGHT, color=m.INK)
    styles = {
        "Return": style(m.REGULAR, 8, m.INK, caps=True, spacing=1.2, after=1),
        "Addressee": style(m.LIGHT, 15, m.INK, after=3),
        "Address": style(m.REGULAR, 11, m.INK, after=1),
        **reply_styles(style(size=11, align="center", after=16, **light),
                       style(m.LIGHT, 13, m.INK, after=12),
                       style(size=11, after=5, **light), m.INK),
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
    middle: bool = False  # centred vertically


@dataclass
class Layout:
    kind: str
    page: tuple
    cut_rects: list      # (name, rect)
    cut_lines: list      # (name, (x1, y1, x2, y2))
    art: list            # (name, pieces)
    frames: list         # TextFrame
    aligns: dict         # token style -> alignment in this sheet


RETURN = [("Return", "{{return}}")]
REPLY = [("Request", "{{request}}"), ("ReplyName", "{{name}}"), ("Answer", "{{accepts}}"),
         ("Answer", "{{declines}}"), ("Attending", "{{attending}}")]


def envelope_layout(design, env):
    w, h = env.width, env.height
    # the return address top left, its touch in a narrow column beside it
    column_x, top = EDGE + 300, EDGE + 250
    ret = (column_x + 400, top, 4320, 1400)
    column = placed(design.column(1000), column_x, top + 30, anchor="top")
    # the address from a little left of the centre line down to the bar code strip
    ax = w // 2 - 900
    ay = round(h * 0.43)
    addressee = (ax, ay, w - EDGE - 360 - ax, h - POSTAL_FOOT - ay)
    frames = [TextFrame("Return address", ret, RETURN),
              TextFrame("Addressee", addressee, [("Addressee", "{{addressee}}"), ("Address", "{{address}}")],
                        middle=True)]
    return Layout("envelope", (w, h), [], [], [("Return artwork", column)], frames, {})


def flap_layout(design, env):
    w, h = env.width, env.height
    flap = round(h * FLAP_SHARE)
    motif = design.motif()
    x0, y0, x1, y1 = bounds(motif)
    scale = min(1.0, 1500 / (x1 - x0), 420 / max(y1 - y0, 1))
    motif_h = (y1 - y0) * scale
    # the touch and three lines of address centred in the flap
    frame_top = round(flap / 2 - 300 + motif_h / 2)
    art = placed(motif, w / 2, frame_top - 170 - motif_h, scale)
    width = round(w * 0.5)
    ret = ((w - width) // 2, frame_top, width, flap - 250 - frame_top)
    return Layout("flap", (w, h), [], [], [("Flap artwork", art)],
                  [TextFrame("Return address", ret, RETURN)], {"Return": "center"})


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
    x0, y0, x1, y1 = bounds(motif)
    motif_scale = min(1.0, 1500 * scale / (x1 - x0), 430 * scale / max(y1 - y0, 1))
    motif_top = round(inset + 300 * scale)
    frame_x = round(cw * 0.15)
    frame_y = round(motif_top + (y1 - y0) * motif_scale + 300 * scale)
    art, frames = [], []
    for number, (cx, cy) in enumerate(cards, 1):
        pieces = transformed(design.border(cw - 2 * inset, ch - 2 * inset),
                             lambda p, cx=cx, cy=cy: (p[0] + cx + inset, p[1] + cy + inset))
        pieces += placed(motif, cx + cw / 2, cy + motif_top, motif_scale)
        art.append((f"Reply card {number} artwork", pieces))
        frames.append(TextFrame(f"Reply card {number}",
                                (cx + frame_x, cy + frame_y, cw - 2 * frame_x, ch - frame_y - inset - 200),
                                REPLY))
    return Layout("reply", (sheet.width, sheet.height), cut_rects, cut_lines, art, frames, {})


# --------------------------------------------------------------------------
# Writing


def fmt(v):
    return str(int(round(v)))


def layers(pieces):
    """Sorts filled pieces into as few layers as possible whose pieces' boxes never meet: the
    office fills a freeform of several outlines even-odd, so outlines that overlapped inside
    one freeform would cut holes (as in make_ornament.py)."""
    result = []
    for piece in pieces:
        b = bounds([piece])
        for layer in result:
            if not any(b[0] <= o[2] and o[0] <= b[2] and b[1] <= o[3] and o[1] <= b[3] for o in layer[1]):
                layer[0].append(piece)
                layer[1].append(b)
                break
        else:
            result.append(([piece], [b]))
    return [layer[0] for layer in result]


def artwork_xml(design, name, pieces, indent):
    """One group of freeforms, one freeform a pen (a layer for a filled pen)."""
    paths = []
    for pen, spec in design.pens.items():
        mine = [piece for piece in pieces if piece[0].pen == pen]
        if not mine:
            continue
        for layer in (layers(mine) if spec.get("fill") else [mine]):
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
    return (f'{indent}<draw:frame draw:style-name="{"fr_middle" if frame.middle else "fr_top"}"'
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


def document(design, layout, title):
    styles = sheet_styles(design, layout)
    faces = "\n".join(
        f'    <style:font-face style:name="{face}" svg:font-family="&apos;{face}&apos;"'
        f' style:font-family-generic="{generic}" style:font-pitch="variable"/>'
        for face, generic in design.faces if any(s["face"] == face for s in styles.values())
        or face == design.faces[0][0])
    width, height = layout.page
    pen_holder = type("Pens", (), {"PENS": design.pens})
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!--
  Stationery template: {title}, {design.title} design.
  Written by make_stationery.py: change it there, not here.

  One sheet: {DESCRIPTIONS[layout.kind]}.
  The body is one paragraph ("Sheet") that holds every shape, anchored to it and placed
  from the page's top-left corner, back to front; the program repeats it once a guest.
-->
<office:document
    xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
    xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
    xmlns:xlink="http://www.w3.org/1999/xlink"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
    xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
    office:version="1.3"
    office:mimetype="application/vnd.oasis.opendocument.text">

  <office:meta>
    <dc:title>{title}</dc:title>
  </office:meta>

  <office:font-face-decls>
{faces}
  </office:font-face-decls>

  <office:styles>
    <draw:stroke-dash draw:name="Cut_20_line" draw:display-name="Cut line" draw:style="rect"
                      draw:dots1="1" draw:dots1-length="4pt" draw:distance="3pt"/>

    <style:default-style style:family="graphic">
      <style:graphic-properties fo:wrap-option="no-wrap" draw:shadow="hidden" style:flow-with-text="false"/>
      <style:text-properties style:font-name="{design.faces[0][0]}" fo:language="en" fo:country="US"/>
    </style:default-style>

    <style:default-style style:family="paragraph">
      <style:paragraph-properties fo:orphans="2" fo:widows="2" style:writing-mode="page"/>
      <style:text-properties style:font-name="{design.faces[0][0]}" fo:font-size="11pt"
                             fo:language="en" fo:country="US" fo:hyphenate="false"/>
    </style:default-style>

    <!-- The sheet's paragraph: small enough never to push onto another page. -->
    <style:style style:name="Sheet" style:family="paragraph" style:class="text">
      <style:paragraph-properties fo:margin-top="0pt" fo:margin-bottom="0pt" fo:line-height="100%"/>
      <style:text-properties fo:font-size="1pt"/>
    </style:style>
    <style:style style:name="NextSheet" style:family="paragraph" style:parent-style-name="Sheet"
                 style:class="text">
      <style:paragraph-properties fo:break-before="page"/>
    </style:style>

{chr(10).join(style_xml(name, s) for name, s in styles.items())}

    <style:style style:name="Frame" style:family="graphic">
      <style:graphic-properties text:anchor-type="paragraph" svg:x="0pt" svg:y="0pt"
                                style:wrap="parallel" style:number-wrapped-paragraphs="no-limit"
                                style:vertical-pos="top" style:vertical-rel="paragraph-content"
                                style:horizontal-pos="center" style:horizontal-rel="paragraph-content"
                                fo:padding="0pt" fo:border="none"/>
    </style:style>
  </office:styles>

  <office:automatic-styles>
    <style:page-layout style:name="pm1">
      <style:page-layout-properties fo:page-width="{pt(width)}" fo:page-height="{pt(height)}"
                                    style:print-orientation="landscape"
                                    fo:margin-top="18pt" fo:margin-bottom="18pt"
                                    fo:margin-left="18pt" fo:margin-right="18pt"
                                    style:writing-mode="lr-tb"/>
    </style:page-layout>
{"".join(f"""
    <style:style style:name="fr_{align}" style:family="graphic" style:parent-style-name="Frame">
      <style:graphic-properties fo:margin-left="0pt" fo:margin-right="0pt"
                                fo:margin-top="0pt" fo:margin-bottom="0pt"
                                style:wrap="run-through" style:run-through="foreground"
                                style:number-wrapped-paragraphs="no-limit"
                                style:vertical-pos="from-top" style:vertical-rel="page"
                                style:horizontal-pos="from-left" style:horizontal-rel="page"
                                draw:fill="none" fo:background-color="transparent"
                                style:background-transparency="100%"
                                fo:padding="0pt" fo:border="none"
                                draw:textarea-vertical-align="{align}"/>
    </style:style>""" for align in ("top", "middle"))}

    <style:style style:name="cut" style:family="graphic">
      <style:graphic-properties draw:stroke="dash" draw:stroke-dash="Cut_20_line"
                                svg:stroke-width="0.75pt" svg:stroke-color="#999999"
                                draw:fill="none"
                                style:wrap="run-through" style:run-through="background"
                                style:number-wrapped-paragraphs="no-limit"
                                style:vertical-pos="from-top" style:vertical-rel="page"
                                style:horizontal-pos="from-left" style:horizontal-rel="page"/>
    </style:style>

    <style:style style:name="art" style:family="graphic">
      <style:graphic-properties style:wrap="run-through" style:run-through="background"
                                style:number-wrapped-paragraphs="no-limit"
                                style:vertical-pos="from-top" style:vertical-rel="page"
                                style:horizontal-pos="from-left" style:horizontal-rel="page"/>
    </style:style>
{make_designs.pens_xml(pen_holder)}
  </office:automatic-styles>

  <office:master-styles>
    <style:master-page style:name="Standard" style:page-layout-name="pm1"/>
  </office:master-styles>

  <office:body>
    <office:text>
      <text:p text:style-name="Sheet">
{sheet_xml(design, layout, "        ")}
      </text:p>
    </office:text>
  </office:body>
</office:document>
'''


def geometry(design, layout):
    return {
        "page": list(layout.page),
        "frames": {f.name: list(f.rect) for f in layout.frames},
        "styles": {name: style_json(s) for name, s in sheet_styles(design, layout).items()},
    }


TEMPLATES = (
    [(f"envelope-{e.name}", f"Envelope {e.name.upper()}", envelope_layout, e) for e in ENVELOPES]
    + [(f"flap-{e.name}", f"Envelope flap {e.name.upper()}", flap_layout, e) for e in ENVELOPES]
    + [(f"reply-{s.name}", f"Reply cards on {'A4' if s.name == 'a4' else 'US Letter'}", reply_layout, s)
       for s in SHEETS]
)


def write(path, text, check):
    """Writes the file; with check, only tells whether it differs from what is there."""
    if check:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            print(f"{path.name} is not what the script writes: run make_stationery.py", file=sys.stderr)
            return False
        return True
    path.write_text(text, encoding="utf-8")
    return True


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
            current &= write(HERE / f"{stem}.fodt", document(design, layout, title), check)
            current &= write(HERE / f"{stem}.json",
                                          json.dumps(geometry(design, layout), indent=2) + "\n", check)
    return 0 if current else 1


if __name__ == "__main__":
    sys.exit(main())
