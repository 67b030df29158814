#!/usr/bin/env python3
"""Turns the pixel drawing of the hand pointer (hand.txt) into a Windows cursor file.

Usage: make_cursor.py DRAWING OUT.CUR

The cursor holds one 32 x 32 image, 32 bits a pixel with its alpha, followed by the
1-bit mask that older readers use. The hot spot is the pixel drawn as "@".
"""
import os
import struct
import sys

SIZE = 32
COLOURS = {  # blue, green, red, alpha
    ".": (0, 0, 0, 0),
    "#": (0, 0, 0, 255),
    "@": (0, 0, 0, 255),
    "o": (255, 255, 255, 255),
}


def read_drawing(path):
    rows = []
    with open(path, encoding="utf-8") as drawing:
        for number, line in enumerate(drawing, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith(";"):
                continue
            if len(line) != SIZE:
                sys.exit(f"{path}:{number}: a row has {len(line)} pixels, not {SIZE}")
            unknown = set(line) - set(COLOURS)
            if unknown:
                sys.exit(f"{path}:{number}: unknown pixel {''.join(sorted(unknown))!r}")
            rows.append(line)
    if len(rows) != SIZE:
        sys.exit(f"{path}: {len(rows)} rows, not {SIZE}")
    spots = [(x, y) for y, row in enumerate(rows) for x, pixel in enumerate(row) if pixel == "@"]
    if len(spots) != 1:
        sys.exit(f"{path}: {len(spots)} hot spots (\"@\"), not one")
    return rows, spots[0]


def cursor_bytes(rows, hot_spot):
    # The bitmap is stored bottom row first, as in a .bmp.
    colour = b"".join(bytes(COLOURS[pixel]) for row in reversed(rows) for pixel in row)
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for pixel in row:
            bits = (bits << 1) | (1 if pixel == "." else 0)
        mask += bits.to_bytes(SIZE // 8, "big")  # 32 pixels: already a whole 4-byte line
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                       len(colour) + len(mask), 0, 0, 0, 0)
    image = info + colour + bytes(mask)
    header = struct.pack("<HHH", 0, 2, 1)  # reserved, type 2 = cursor, one image
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_spot[0], hot_spot[1],
                        len(image), 6 + 16)
    return header + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit("Usage: make_cursor.py DRAWING OUT.CUR")
    rows, hot_spot = read_drawing(sys.argv[1])
    data = cursor_bytes(rows, hot_spot)
    # Written next to its final name and then renamed, so a failed run leaves no half file.
    partial = sys.argv[2] + ".part"
    with open(partial, "wb") as out:
        out.write(data)
    os.replace(partial, sys.argv[2])


if __name__ == "__main__":
    main()
