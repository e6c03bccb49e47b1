#!/usr/bin/env python3
"""Draws the tray companion's icon: the alarm clock's icon with a small moon, for the clock that
waits in the background.

    make_icon.py <output folder>
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'clockreel'))
import make_faces as faces  # noqa: E402


def with_moon(size):
    rgba = faces.icon_pixels(size)
    s = size / 32.0
    cx, cy, r = 25.5 * s, 25.5 * s, 6 * s
    out = []
    for i, (red, green, blue, alpha) in enumerate(rgba):
        x, y = i % size + 0.5, i // size + 0.5
        # A crescent: a disc with a disc cut out of it, and a dark rim so it reads on any taskbar.
        d = max(faces.circle(x, y, cx, cy, r), -faces.circle(x, y, cx + 2.6 * s, cy - 2.2 * s, r * 0.8))
        rim = faces.coverage(d - 1.0 * s)
        fill = faces.coverage(d)
        if rim > 0:
            a = alpha / 255
            colour = (40, 44, 70)
            red, green, blue = (round(red * a * (1 - rim) + colour[0] * rim), round(green * a * (1 - rim) + colour[1] * rim),
                                round(blue * a * (1 - rim) + colour[2] * rim))
            alpha = round(255 * (a + (1 - a) * rim))
        if fill > 0:
            red, green, blue = (round(red * (1 - fill) + 255 * fill), round(green * (1 - fill) + 214 * fill),
                                round(blue * (1 - fill) + 90 * fill))
        out.append((red, green, blue, alpha))
    return out


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    faces.write_ico(os.path.join(out, 'clockreeltray.ico'), [(n, with_moon(n)) for n in (16, 32, 48)])


if __name__ == '__main__':
    main()
