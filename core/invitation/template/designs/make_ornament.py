#!/usr/bin/env python3
"""Draws the amber ornamental frames of Classic's US Letter sheet, ../invitation.fodt.

Rewrites every region between

    <!-- ornament:begin NAME LEFT TOP -->   and   <!-- ornament:end -->

with the filled paths of one frame (classic.frame()) whose top-left corner is at LEFT, TOP
(points, measured from the page's top-left corner). Both frames are drawn from the same
artwork, so they are identical.

The build does not run this script; it uses invitation.fodt as committed. Run it by hand
after changing the artwork in classic.py (with --check it only tells whether the file is
what it would write):

    python3 make_ornament.py [--check] [TEMPLATE.fodt]
"""

import math
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no caches beside the sources
import classic  # noqa: E402
from drawing.curves import catmull_rom, layers  # noqa: E402

INVITATION = Path(__file__).resolve().parent.parent / "invitation.fodt"


def fmt(v):
    return str(int(round(v)))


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
                for c1, c2, p in catmull_rom(run):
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


def box(piece):
    pts, _ = shape_path(*piece)
    return (min(p[0] for p in pts), min(p[1] for p in pts),
            max(p[0] for p in pts), max(p[1] for p in pts))


def paths_xml(left_pt, top_pt, indent):
    left = round(left_pt * 20)
    top = round(top_pt * 20)
    lines = []
    for i, layer in enumerate(layers(classic.frame(), box)):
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


def drawn(text):
    """The template's text with its frames drawn, and how many there are."""
    pattern = re.compile(
        r"([ \t]*)<!-- ornament:begin (\w+) ([\d.]+)pt ([\d.]+)pt -->.*?<!-- ornament:end -->",
        re.S)

    def repl(m):
        indent, name, left, top = m.group(1), m.group(2), float(m.group(3)), float(m.group(4))
        return (f"{indent}<!-- ornament:begin {name} {m.group(3)}pt {m.group(4)}pt -->\n"
                f"{paths_xml(left, top, indent)}\n"
                f"{indent}<!-- ornament:end -->")

    return pattern.subn(repl, text)


def main():
    check = "--check" in sys.argv[1:]
    paths = [a for a in sys.argv[1:] if a != "--check"]
    target = Path(paths[0]) if paths else INVITATION
    text = target.read_text(encoding="utf-8")
    new, count = drawn(text)
    if count == 0:
        sys.exit("no ornament markers found in " + str(target))
    if check:
        if new != text:
            print(f"{target.name}: its ornament is not what {Path(sys.argv[0]).name} draws", file=sys.stderr)
            return 1
        return 0
    target.write_text(new, encoding="utf-8")
    print(f"{target}: {count} frame(s) drawn")
    return 0


if __name__ == "__main__":
    sys.exit(main())
