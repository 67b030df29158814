"""Works out, from a written template, where the text of its cards may go.

Reads a flat ODF template (the Classic one or one that make_designs.py wrote) and returns,
in twips from the page's top-left corner: the page, the two text frames as the .doc holds
them, the two cut lines, and the highest point of the bottom artwork within a text frame's
width, which the last line of text must stay above. Also the designed sizes of the styles
that the fit changes.

    python3 card_geometry.py TEMPLATE.fodt     prints the geometry as JSON
"""

import json
import math
import re
import sys
from pathlib import Path

# The .doc writer comes out one twip short on the width and height of a text frame.
DOC_FRAME_SHORTFALL = 1

ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
PATH = re.compile(r'<draw:path\b[^>]*/>')
NUMBER = re.compile(r'-?\d+(?:\.\d+)?')

# Style names as the fit finds them in the .doc, and the ODF names of the same styles.
FIT_STYLES = {
    "Text Body": "Text_20_body",
    "Body Text with space after": "Body_20_Text_20_with_20_space_20_after",
    "Reception to Follow": "Reception_20_to_20_Follow",
    "Default Paragraph Style": "Standard",
}


def twips(length):
    value, unit = re.fullmatch(r'(-?[\d.]+)(pt|in|cm)', length).groups()
    return float(value) * {"pt": 20, "in": 1440, "cm": 1440 / 2.54}[unit]


def attributes(element):
    return dict(ATTRIBUTE.findall(element))


def element_named(text, tag, name):
    match = re.search(r'<%s\b[^>]*draw:name="%s"[^>]*>' % (tag, re.escape(name)), text)
    if not match:
        raise SystemExit(f'no {tag} named "{name}"')
    return attributes(match.group(0)), match.end()


def box(a, shortfall=0):
    return [round(twips(a["svg:x"])), round(twips(a["svg:y"])),
            round(twips(a["svg:width"])) - shortfall, round(twips(a["svg:height"])) - shortfall]


def stroke_widths(text):
    """Half the stroke width of each graphic style, in twips (0 for a style without one)."""
    widths = {}
    for match in re.finditer(r'<style:style style:name="([^"]+)" style:family="graphic">(.*?)</style:style>',
                             text, re.S):
        props = attributes(match.group(2))
        stroked = props.get("draw:stroke", "none") != "none"
        widths[match.group(1)] = twips(props["svg:stroke-width"]) / 2 if stroked and "svg:stroke-width" in props else 0
    return widths


def cubic(p0, p1, p2, p3, n=12):
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        yield (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
               u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def subpaths(group, half_widths):
    """Every part of every path of an artwork group: its points (control points and points
    along its curves, in page twips) and the half width of its stroke."""
    for element in PATH.findall(group):
        a = attributes(element)
        x, y = twips(a["svg:x"]), twips(a["svg:y"])
        sx = twips(a["svg:width"]) / float(a["svg:viewBox"].split()[2])
        sy = twips(a["svg:height"]) / float(a["svg:viewBox"].split()[3])
        half = half_widths.get(a["draw:style-name"], 0)
        for part in re.findall(r'M[^M]*', a["svg:d"]):
            points, current = [], None
            for command, numbers in re.findall(r'([MLCZ])([^MLCZ]*)', part):
                values = [float(v) for v in NUMBER.findall(numbers)]
                pairs = [(x + values[i] * sx, y + values[i + 1] * sy) for i in range(0, len(values) - 1, 2)]
                if command == 'C':
                    for i in range(0, len(pairs) - 2, 3):
                        points += pairs[i:i + 3] + list(cubic(current, *pairs[i:i + 3]))
                        current = pairs[i + 2]
                elif pairs:
                    if command == 'L' and current is not None:
                        for p in pairs:
                            points += [(current[0] + (p[0] - current[0]) * i / 12,
                                        current[1] + (p[1] - current[1]) * i / 12) for i in range(1, 13)]
                            current = p
                    else:
                        points += pairs
                        current = pairs[-1]
            if points:
                yield points, half


def artwork_reach(text, frame):
    """The highest point of the bottom artwork and the lowest of the top artwork within the
    text frame's width. Parts that run round the whole text (borders) are left out."""
    left, top, width, height = frame
    middle = top + height / 2
    start = text.find('draw:name="Left frame"')
    if start < 0:
        return None, None
    group = text[start:text.index('</draw:g>', start)]
    lowest_top, highest_bottom = None, None
    for points, half in subpaths(group, stroke_widths(text)):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        if max(xs) - min(xs) > width and max(ys) - min(ys) > height / 2:
            continue
        inside = [py for px, py in points if left - half <= px <= left + width + half]
        if not inside:
            continue
        if min(ys) >= middle:
            reach = min(inside) - half
            highest_bottom = reach if highest_bottom is None else min(highest_bottom, reach)
        elif max(ys) < middle:
            reach = max(inside) + half
            lowest_top = reach if lowest_top is None else max(lowest_top, reach)
    return lowest_top, highest_bottom


def style_size(text, odf_name):
    """The font size a paragraph style gets, its own or its parent's."""
    match = re.search(r'<style:style style:name="%s"[^>]*>(.*?)</style:style>' % odf_name, text, re.S)
    head = re.search(r'<style:style style:name="%s"[^>]*>' % odf_name, text).group(0)
    own = re.search(r'fo:font-size="([\d.]+)pt"', match.group(1))
    if own:
        return float(own.group(1))
    return style_size(text, attributes(head)["style:parent-style-name"])


def geometry(path, text=None):
    if text is None:
        text = Path(path).read_text(encoding="utf-8")
    layout = attributes(re.search(r'<style:page-layout-properties[^>]*>', text).group(0))
    left_frame, _ = element_named(text, "draw:frame", "Left invitation")
    right_frame, _ = element_named(text, "draw:frame", "Right invitation")
    left_cut, _ = element_named(text, "draw:rect", "Left cut line")
    right_cut, _ = element_named(text, "draw:rect", "Right cut line")
    left = box(left_frame, DOC_FRAME_SHORTFALL)
    top_reach, bottom_reach = artwork_reach(text, left)
    frame_bottom = left[1] + left[3]
    if top_reach is not None and top_reach > left[1]:
        raise SystemExit(f"{path}: the top artwork reaches {round(top_reach - left[1])} twips into the text frame")
    return {
        "page": [round(twips(layout["fo:page-width"])), round(twips(layout["fo:page-height"]))],
        "leftCard": left,
        "rightCard": box(right_frame, DOC_FRAME_SHORTFALL),
        "leftCut": box(left_cut),
        "rightCut": box(right_cut),
        "ornamentTop": frame_bottom if bottom_reach is None else min(frame_bottom, math.floor(bottom_reach)),
        "nameSize": style_size(text, "Name"),
        "bodySizes": {shown: style_size(text, odf) for shown, odf in FIT_STYLES.items()},
    }


if __name__ == "__main__":
    print(json.dumps(geometry(sys.argv[1]), indent=2))
