#!/usr/bin/env python3
"""Prints how high the bottom ornament of the invitation reaches into a card's text frame.

The lowest line of text must stay above this point ("ornamentTop" in
designs/classic-letter.json). Run it after changing the artwork with make_ornament.py:

    python3 ornament_top.py [invitation.fodt]

It reads the paths of the "Left frame" group and, among the small shapes in the lower half
of the frame, finds the highest point that lies within the text frame's width. Twips from
the page's top-left corner.
"""

import re
import sys
from pathlib import Path

# The "Left invitation" text frame: left, top, width, height in twips.
TEXT_FRAME = (1714, 2722, 4989, 7248)
# Larger shapes are the frame's borders, which run round the text and are not in its way.
LARGEST_ORNAMENT = 4000

PATH = re.compile(
    r'<draw:path[^>]*svg:x="([\d.]+)pt" svg:y="([\d.]+)pt" svg:width="([\d.]+)pt" '
    r'svg:height="([\d.]+)pt" svg:viewBox="0 0 (\d+) (\d+)" svg:d="([^"]+)"')


def subpaths(group):
    """Every closed part of every path, as points in page twips."""
    for match in PATH.finditer(group):
        x, y, width, height = (float(v) * 20 for v in match.groups()[:4])
        view_width, view_height = int(match.group(5)), int(match.group(6))
        for part in re.findall(r'M[^MZ]*Z?', match.group(7)):
            numbers = [float(n) for n in re.findall(r'-?\d+\.?\d*', part)]
            yield [(x + numbers[i] * width / view_width, y + numbers[i + 1] * height / view_height)
                   for i in range(0, len(numbers) - 1, 2)]


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_name('invitation.fodt'))
    text = source.read_text(encoding='utf-8')
    group = text[text.index('draw:name="Left frame"'):]
    group = group[:group.index('</draw:g>')]
    left, top, width, height = TEXT_FRAME
    middle = top + height / 2
    highest = None
    for points in subpaths(group):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        if max(xs) - min(xs) > LARGEST_ORNAMENT or max(ys) - min(ys) > LARGEST_ORNAMENT:
            continue
        if min(ys) < middle:
            continue
        for px, py in points:
            if left <= px <= left + width and (highest is None or py < highest):
                highest = py
    print(f'ornament top: {round(highest)} twips (text frame bottom {top + height})')


main()
