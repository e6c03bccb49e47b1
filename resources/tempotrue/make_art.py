#!/usr/bin/env python3
"""Draws tempotrue's icon.

    make_art.py OUTPUT_FOLDER

Writes tempotrue.ico (16 and 32 pixels): a black display strip with a row of lamps under it, the
centre lamp green, its neighbours yellow and a white hit marker over the centre. Shapes are signed
distance fields, so edges are smoothed by their distance to the pixel centre.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import art_common  # noqa: E402
from art_common import circle, coverage, icon_image, rounded_rect, segment  # noqa: E402


def icon(size):
    """Pixels top down as (r, g, b, a) floats."""
    s = size / 32.0
    shapes = [
        (lambda x, y: rounded_rect(x, y, 1 * s, 4 * s, 31 * s, 17 * s, 6 * s), (20, 20, 24)),
        (lambda x, y: segment(x, y, 16 * s, 7 * s, 16 * s, 14 * s, 1.2 * s), (255, 230, 60)),
        (lambda x, y: circle(x, y, 16 * s, 24 * s, 5 * s), (40, 220, 70)),
        (lambda x, y: circle(x, y, 7 * s, 24 * s, 3.5 * s), (240, 210, 40)),
        (lambda x, y: circle(x, y, 25 * s, 24 * s, 3.5 * s), (240, 210, 40)),
        (lambda x, y: circle(x, y, 1.5 * s, 24 * s, 2.5 * s), (210, 50, 40)),
        (lambda x, y: circle(x, y, 30.5 * s, 24 * s, 2.5 * s), (210, 50, 40)),
    ]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0.0
            for distance, colour in shapes:
                c = coverage(distance(x + 0.5, y + 0.5))
                if c > 0:
                    r, g, b = (r * (1 - c) + colour[0] * c, g * (1 - c) + colour[1] * c, b * (1 - c) + colour[2] * c)
                    a = a + (1 - a) * c
            row.append((r, g, b, a))
        rows.append(row)
    return rows


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    images = []
    for size in (16, 32):
        rows = icon(size)
        bgra = bytearray()
        for row in reversed(rows):
            for r, g, b, a in row:
                # Colours were blended over black: undo that so the alpha channel carries the edge.
                k = 1 / a if a > 0 else 0
                bgra += bytes(int(round(min(max(v * k, 0), 255))) for v in (b, g, r))
                bgra.append(int(round(a * 255)))
        images.append(icon_image(size, bgra))
    art_common.write_ico(os.path.join(out, "tempotrue.ico"), images)


if __name__ == "__main__":
    main()
