#!/usr/bin/env python3
"""Writes the template of every card design on both papers, and the geometry of each.

For each design (classic.py, botanical.py, art_deco.py, modern.py: one layout description
each) and each paper (US Letter and A4, both landscape, two 5 x 7 in cards a sheet) it
writes, beside this script:

    NAME-PAPER.fodt    the template, turned into Word 97-2003 by the build
    NAME-PAPER.json    where the text of its cards may go (card_geometry.py), the paper's
                       name and the card's size

and ../sizes.json, the sizes of every paper, card and envelope (sizes.py).

Classic on US Letter is ../invitation.fodt itself, which this script never changes (it only
tells whether its frames are what make_ornament.py draws); its A4 sheet is that document with
its shapes moved onto the A4 page.

The build does not run this script; it uses the files as committed. Run it by hand after
changing a design (a test runs it with --check, which only tells whether the files are
what it would write):

    python3 make_designs.py [--check] [DESIGN...]
"""

import importlib
import json
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # no caches beside the sources
import card_geometry  # noqa: E402
import make_ornament  # noqa: E402
import sizes  # noqa: E402

HERE = Path(__file__).resolve().parent
CLASSIC = HERE.parent / "invitation.fodt"
SIZES = HERE.parent / "sizes.json"
DESIGNS = ["classic", "botanical", "art_deco", "modern"]

CARD_W, CARD_H = sizes.CARD.width, sizes.CARD.height
GAP = 196                     # between the two cards' cut lines


class Paper:
    def __init__(self, size, instruction):
        self.size, self.instruction = size, instruction
        self.name, self.width, self.height = size.name, size.width, size.height
        left = (self.width - 2 * CARD_W - GAP) // 2
        top = (self.height - CARD_H) // 2
        self.cards = [(left, top), (left + CARD_W + GAP, top)]


# The cut instruction's two blanks after "US Size" are those of Classic's.
PAPERS = [
    Paper(sizes.LETTER, "Cut along dotted line (US Size  5x7 inches)"),
    Paper(sizes.A4, "Cut along dotted line (US Size  5x7 inches, 12.7 x 17.8 cm)"),
]


def pt(twips):
    return f"{twips / 20:.2f}".rstrip("0").rstrip(".") + "pt"


def instruction_xml(text):
    return escape(text).replace("  ", "<text:s/> ")


# --------------------------------------------------------------------------
# Classic on A4: the US Letter sheet with every shape moved


def classic_on(paper):
    text = CLASSIC.read_text(encoding="utf-8")
    if paper.name == "letter":
        return None
    letter = PAPERS[0]
    dx = paper.cards[0][0] - letter.cards[0][0]
    dy = paper.cards[0][1] - letter.cards[0][1]
    head, body = text.split("<office:body>")

    def shift(match):
        axis, value = match.group(1), float(match.group(2))
        return f'svg:{axis}="{pt(round(value * 20) + (dx if axis == "x" else dy))}"'
    body = re.sub(r'svg:([xy])="([\d.]+)pt"', shift, body)
    # The cut instruction keeps its place above the left card and gets room for centimetres.
    body = body.replace("Cut along dotted line (US Size<text:s/> 5x7 inches)",
                        instruction_xml(paper.instruction))
    body = re.sub(r'(draw:name="Cut instruction".*?svg:y=")[\d.]+pt(" svg:width=")[\d.]+pt',
                  lambda m: m.group(1) + pt(paper.cards[0][1] - 450) + m.group(2) + pt(6600), body,
                  count=1, flags=re.S)
    head = head.replace(f'fo:page-width="{pt(letter.width)}" fo:page-height="{pt(letter.height)}"',
                        f'fo:page-width="{pt(paper.width)}" fo:page-height="{pt(paper.height)}"')
    head = head.replace(f"Page: {letter.size.description}", f"Page: {paper.size.description}")
    return head + "<office:body>" + body


# --------------------------------------------------------------------------
# The other designs: written whole from their layout description

CARD_TEXT = [
    ("Text_20_body", "Mr. &amp; Mrs. Bride’s Parents"),
    ("Text_20_body", "Request the honor of Your Presence"),
    ("Body_20_Text_20_with_20_space_20_after", "At the marriage of their daughter"),
    ("Name", "Bride’s Name"),
    ("Standard", "To"),
    ("Name", "Groom’s Name"),
    ("Text_20_body", "Son of"),
    ("Body_20_Text_20_with_20_space_20_after", "Mr. &amp; Mrs. Groom’s Parents"),
    ("Standard", "Saturday the Twenty-First of June"),
    ("Standard", "Two thousand and [Year]"),
    ("Standard", "Eleven O’clock in the morning"),
    ("Standard", "At Location City, State.<text:s/>"),
    ("Reception_20_to_20_Follow", "Reception to Follow"),
    ("Standard", ""),
]

PARAGRAPH_STYLES = [
    # ODF name, shown name, parent
    ("Standard", None, None),
    ("Text_20_body", "Text body", "Standard"),
    ("Body_20_Text_20_with_20_space_20_after", "Body Text with space after", "Text_20_body"),
    ("Name", None, "Standard"),
    ("Reception_20_to_20_Follow", "Reception to Follow", "Standard"),
    ("Instructions", None, "Standard"),
]


# The layout descriptions' style keys, and the ODF attribute each one sets.
TEXT_PROPERTIES = [
    ("face", lambda v: f'style:font-name="{v}"'),
    ("size", lambda v: f'fo:font-size="{v}pt"'),
    ("color", lambda v: f'fo:color="{v}"'),
    ("spacing", lambda v: f'fo:letter-spacing="{v}pt"'),
    ("caps", lambda v: f'fo:text-transform="{"uppercase" if v else "none"}"'),
    ("italic", lambda v: f'fo:font-style="{"italic" if v else "normal"}"'),
    ("bold", lambda v: f'fo:font-weight="{"bold" if v else "normal"}"'),
]
PARAGRAPH_PROPERTIES = [
    ("align", lambda v: f'fo:text-align="{v}"'),
    ("before", lambda v: f'fo:margin-top="{v}pt"'),
    ("after", lambda v: f'fo:margin-bottom="{v}pt"'),
    ("line", lambda v: f'fo:line-height="{v}%"'),
]


def properties(style, table):
    return " ".join(attribute(style[key]) for key, attribute in table if key in style)


def styles_xml(design):
    out = []
    for odf, shown, parent in PARAGRAPH_STYLES:
        p = design.STYLES[odf]
        attrs = f'style:name="{odf}"'
        if shown:
            attrs += f' style:display-name="{shown}"'
        attrs += ' style:family="paragraph"'
        if parent:
            attrs += f' style:parent-style-name="{parent}"'
        out.append(f'    <style:style {attrs} style:class="text">\n'
                   f'      <style:paragraph-properties {properties(p, PARAGRAPH_PROPERTIES)}/>\n'
                   f'      <style:text-properties {properties(p, TEXT_PROPERTIES)}/>\n'
                   f'    </style:style>')
    return "\n".join(out)


def pens_xml(pens):
    out = []
    for name, pen in pens.items():
        stroke = (f'draw:stroke="solid" svg:stroke-width="{pen["width"]}pt" svg:stroke-color="{pen["color"]}"'
                  ' draw:stroke-linejoin="round" svg:stroke-linecap="round"'
                  if pen.get("width") else 'draw:stroke="none"')
        fill = f'draw:fill="solid" draw:fill-color="{pen["fill"]}"' if pen.get("fill") else 'draw:fill="none"'
        out.append(f'    <style:style style:name="pen_{name}" style:family="graphic">\n'
                   f'      <style:graphic-properties {stroke} {fill}\n'
                   f'                                style:wrap="run-through" style:run-through="background"\n'
                   f'                                style:number-wrapped-paragraphs="no-limit"/>\n'
                   f'    </style:style>')
    return "\n".join(out)


def fmt(v):
    return str(int(round(v)))


def stroke_d(stroke, ox, oy):
    def p(point):
        return f"{fmt(point[0] - ox)} {fmt(point[1] - oy)}"
    d = [f"M{p(stroke.start)}"]
    d += [f"C{p(c1)} {p(c2)} {p(end)}" for c1, c2, end in stroke.segments]
    if not stroke.closed:
        # back along itself, so that closing the part adds no line
        back = []
        previous = [stroke.start] + [end for _, _, end in stroke.segments]
        for (c1, c2, _), start in zip(reversed(stroke.segments), reversed(previous[:-1])):
            back.append(f"C{p(c2)} {p(c1)} {p(start)}")
        d += back
    d.append("Z")
    return "".join(d)


def artwork_xml(design, left, top, indent):
    lines = []
    strokes = design.artwork()
    for z, pen in enumerate(design.PENS):
        mine = [s for s in strokes if s.pen == pen]
        if not mine:
            continue
        pts = [q for s in mine for q in s.points()]
        x0 = int(min(q[0] for q in pts)) - 1
        y0 = int(min(q[1] for q in pts)) - 1
        x1 = int(max(q[0] for q in pts)) + 2
        y1 = int(max(q[1] for q in pts)) + 2
        w, h = x1 - x0, y1 - y0
        d = "".join(stroke_d(s, x0, y0) for s in mine)
        lines.append(f'{indent}<draw:path draw:style-name="pen_{pen}" draw:z-index="{z}"'
                     f' svg:x="{pt(left + x0)}" svg:y="{pt(top + y0)}" svg:width="{pt(w)}" svg:height="{pt(h)}"'
                     f' svg:viewBox="0 0 {w} {h}" svg:d="{d}"/>')
    return "\n".join(lines)


def card_text_xml(indent):
    out = []
    for style, text in CARD_TEXT:
        out.append(f'{indent}<text:p text:style-name="{style}">{text}</text:p>' if text
                   else f'{indent}<text:p text:style-name="{style}"/>')
    return "\n".join(out)


def design_document(design, paper):
    fx, fy, fw, fh = design.TEXT_FRAME
    # one twip more than the frame: the .doc writer loses one
    fw += card_geometry.DOC_FRAME_SHORTFALL
    fh += card_geometry.DOC_FRAME_SHORTFALL
    body = []
    z = 0
    (lx, ly), (rx, ry) = paper.cards
    body.append(f'''      <draw:frame draw:style-name="fr1" draw:name="Cut instruction" text:anchor-type="page"
                  text:anchor-page-number="1" draw:z-index="{z}"
                  svg:x="{pt(lx)}" svg:y="{pt(ly - 450)}" svg:width="{pt(6600)}" svg:height="{pt(379)}">
        <draw:text-box>
          <text:p text:style-name="Instructions">{instruction_xml(paper.instruction)}</text:p>
        </draw:text-box>
      </draw:frame>''')
    for side, (cx, cy) in (("Left", (lx, ly)), ("Right", (rx, ry))):
        z += 1
        body.append(f'''      <draw:rect draw:style-name="cut" draw:name="{side} cut line" text:anchor-type="page"
                 text:anchor-page-number="1" draw:z-index="{z}"
                 svg:x="{pt(cx)}" svg:y="{pt(cy)}" svg:width="{pt(CARD_W)}" svg:height="{pt(CARD_H)}"/>''')
    for side, (cx, cy) in (("Left", (lx, ly)), ("Right", (rx, ry))):
        z += 1
        art = artwork_xml(design, cx, cy, "        ")
        if art:
            body.append(f'''      <draw:g draw:style-name="art" draw:name="{side} frame" text:anchor-type="page"
              text:anchor-page-number="1" draw:z-index="{z}">
{art}
      </draw:g>''')
    for side, (cx, cy) in (("Left", (lx, ly)), ("Right", (rx, ry))):
        z += 1
        body.append(f'''      <draw:frame draw:style-name="fr1" draw:name="{side} invitation" text:anchor-type="page"
                  text:anchor-page-number="1" draw:z-index="{z}"
                  svg:x="{pt(cx + fx)}" svg:y="{pt(cy + fy)}" svg:width="{pt(fw)}" svg:height="{pt(fh)}">
        <draw:text-box>
{card_text_xml("          ")}
        </draw:text-box>
      </draw:frame>''')
    body = "\n".join(body)
    comment = f'''  Wedding invitation template: the {design.DISPLAY_NAME} design on {"A4" if paper.name == "a4" else "US Letter"}.
  Written by make_designs.py from {design.__name__}.py: change the design there, not here.

  Two identical 5 x 7 in cards on a landscape sheet: the cut instruction, two cut lines,
  the artwork of each card (a group of freeforms) and the two text boxes, Writer text
  frames whose graphic style derives from "Frame", so that the .doc keeps them as text
  boxes that replace-all reaches. The text frames are transparent: the artwork shows
  through.
'''
    text = f"\n{body}\n\n      <text:p text:style-name=\"Standard\"/>"
    return document_xml(comment, "Wedding Invitation", design.FACES, styles_xml(design), design.PENS,
                        (paper.width, paper.height), text)


def faces_xml(faces):
    return "\n".join(
        f'    <style:font-face style:name="{face}" svg:font-family="&apos;{face}&apos;"'
        f' style:font-family-generic="{generic}" style:font-pitch="variable"/>'
        for face, generic in faces)


def document_xml(comment, title, faces, paragraph_styles, pens, page, text):
    """A flat ODF text document with the designs' styles: the cut line ("cut"), the artwork's
    groups ("art") and pens ("pen_NAME": name -> colour, width, fill), the transparent text frames
    ("fr1", derived from "Frame"). The comment, the faces (the first the default), the
    paragraph styles and the text are the caller's."""
    default_face = faces[0][0]
    width, height = page
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!--
{comment}-->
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
{faces_xml(faces)}
  </office:font-face-decls>

  <office:styles>
    <draw:stroke-dash draw:name="Cut_20_line" draw:display-name="Cut line" draw:style="rect"
                      draw:dots1="1" draw:dots1-length="4pt" draw:distance="3pt"/>

    <style:default-style style:family="graphic">
      <style:graphic-properties fo:wrap-option="no-wrap" draw:shadow="hidden" style:flow-with-text="false"/>
      <style:text-properties style:font-name="{default_face}" fo:language="en" fo:country="US"/>
    </style:default-style>

    <style:default-style style:family="paragraph">
      <style:paragraph-properties fo:orphans="2" fo:widows="2" style:writing-mode="page"/>
      <style:text-properties style:font-name="{default_face}" fo:font-size="11pt"
                             fo:language="en" fo:country="US" fo:hyphenate="false"/>
    </style:default-style>

{paragraph_styles}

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

    <style:style style:name="fr1" style:family="graphic" style:parent-style-name="Frame">
      <style:graphic-properties fo:margin-left="0pt" fo:margin-right="0pt"
                                fo:margin-top="0pt" fo:margin-bottom="0pt"
                                style:wrap="run-through" style:run-through="foreground"
                                style:number-wrapped-paragraphs="no-limit"
                                style:vertical-pos="from-top" style:vertical-rel="page"
                                style:horizontal-pos="from-left" style:horizontal-rel="page"
                                draw:fill="none" fo:background-color="transparent"
                                style:background-transparency="100%"
                                fo:padding="0pt" fo:border="none"
                                draw:textarea-vertical-align="top"/>
    </style:style>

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
{pens_xml(pens)}
  </office:automatic-styles>

  <office:master-styles>
    <style:master-page style:name="Standard" style:page-layout-name="pm1"/>
  </office:master-styles>

  <office:body>
    <office:text>
{text}
    </office:text>
  </office:body>
</office:document>
'''


def write(path, text, check):
    """Writes the file; with check, only tells whether it differs from what is there."""
    if check:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            print(f"{path.name} is not what the script writes: run {Path(sys.argv[0]).name}", file=sys.stderr)
            return False
        return True
    path.write_text(text, encoding="utf-8")
    return True


def sheet_geometry(paper, source, text):
    """The geometry of a sheet's cards, with the sizes it was made with; refuses a sheet
    whose page or cards are not those sizes (Classic's are written by hand)."""
    geometry = card_geometry.geometry(source, text)
    cut = [CARD_W, CARD_H]
    if geometry["page"] != [paper.width, paper.height] or any(
            geometry[side][2:] != cut for side in ("leftCut", "rightCut")):
        raise SystemExit(f"{source.name}: its page or cards are not {paper.size.description}"
                         f" and {sizes.CARD.description}")
    geometry["paper"] = paper.name
    geometry["card"] = cut
    return geometry


def main():
    check = "--check" in sys.argv[1:]
    names = [a for a in sys.argv[1:] if a != "--check"] or DESIGNS
    current = write(SIZES, json.dumps(sizes.table(), indent=2) + "\n", check)
    for name in names:
        design = importlib.import_module(name)
        for paper in PAPERS:
            stem = f"{name.replace('_', '-')}-{paper.name}"
            if name == "classic":
                text = classic_on(paper)
                if text is None and make_ornament.drawn(CLASSIC.read_text(encoding="utf-8"))[0] != \
                        CLASSIC.read_text(encoding="utf-8"):
                    print(f"{CLASSIC.name}: its frames are not what the artwork in classic.py draws:"
                          " run make_ornament.py", file=sys.stderr)
                    current = False
            else:
                text = design_document(design, paper)
            source = CLASSIC if text is None else HERE / f"{stem}.fodt"
            if text is not None:
                current &= write(source, text, check)
            # The geometry is read from the template as committed, or as it would be written.
            geometry = sheet_geometry(paper, source, text)
            current &= write(HERE / f"{stem}.json", json.dumps(geometry, indent=2) + "\n", check)
            if not check:
                print(f"{stem}: text frame {geometry['leftCard']}, artwork top {geometry['ornamentTop']}")
    return 0 if current else 1


if __name__ == "__main__":
    sys.exit(main())
