#!/usr/bin/env python3
"""Draws the launcher's pictures: the released and pressed program button, the logo and the icon.

    make_art.py OUTPUT_FOLDER

Writes button_released.bmp, button_pressed.bmp, logo.bmp (24-bit BMP) and startdeck.ico (32-bit
with alpha, 16 and 32 pixels). Every shape is a signed distance field, so edges are smoothed by
their distance to the pixel centre instead of by supersampling, which keeps this quick in plain
Python. The panel lays itself out from the pictures' sizes; the corners of the buttons and the
logo are painted in the panel's background colour, which the panel reads back from a corner pixel.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import art_common  # noqa: E402
from art_common import circle, coverage, ellipse, rounded_rect, segment, write_bmp24, write_ico  # noqa: E402

PANEL = (238, 242, 246)        # the panel's background
ACCENT = (44, 140, 153)        # teal
ACCENT_DARK = (31, 104, 116)
NAVY = (31, 58, 95)

BUTTON_SIZE = (160, 44)
LOGO_SIZE = (336, 84)


# --- a picture: rows of float RGB, painted layer by layer --------------------------------------

class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rgb = [[list(colour) for _ in range(width)] for _ in range(height)]
        self.alpha = [[1.0] * width for _ in range(height)]

    def paint(self, shape, colour, opacity=1.0):
        """shape(x, y) -> distance; colour and opacity are constants or functions of (x, y)."""
        for y in range(self.height):
            row = self.rgb[y]
            for x in range(self.width):
                a = coverage(shape(x + 0.5, y + 0.5))
                a *= opacity(x + 0.5, y + 0.5) if callable(opacity) else opacity
                if a <= 0.0:
                    continue
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                p = row[x]
                for i in range(3):
                    p[i] += (c[i] - p[i]) * a

    def rows_bgr(self):
        for y in range(self.height - 1, -1, -1):  # BMP rows run bottom up
            line = bytearray()
            for r, g, b in self.rgb[y]:
                line += bytes((clamp(b), clamp(g), clamp(r)))
            line += b"\0" * ((4 - len(line) % 4) % 4)
            yield bytes(line)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / (y1 - y0))


def write_bmp(path, picture):
    write_bmp24(path, picture.width, picture.height, picture.rows_bgr())


# --- the pictures ------------------------------------------------------------------------------

def button(pressed):
    w, h = BUTTON_SIZE
    pic = Picture(w, h, PANEL)
    x0, y0, x1, y1, r = 1.0, 1.0, w - 1.0, h - 3.0, 8.0
    if not pressed:
        # A soft shadow below the face, fading over three pixels.
        for grow, strength in ((3.0, 0.10), (2.0, 0.16), (1.0, 0.22)):
            pic.paint(lambda x, y, g=grow: rounded_rect(x, y, x0, y0 + g, x1, y1 + g, r),
                      (120, 136, 156), strength)
        pic.paint(lambda x, y: rounded_rect(x, y, x0, y0, x1, y1, r), (178, 190, 204))
        face = vertical((255, 255, 255), (229, 235, 242), y0, y1)
    else:
        # Sunk: no shadow, the face sits two pixels lower, darker at the top.
        y0, y1 = y0 + 2.0, y1 + 2.0
        pic.paint(lambda x, y: rounded_rect(x, y, x0, y0, x1, y1, r), (136, 156, 178))
        face = vertical((214, 223, 232), (234, 239, 244), y0, y1)
    pic.paint(lambda x, y: rounded_rect(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1), face)
    if pressed:
        pic.paint(lambda x, y: max(rounded_rect(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1),
                                   -(y0 + 4.0 - y)), (120, 138, 160), 0.18)
    else:
        # A bright line under the top edge catches the light.
        pic.paint(lambda x, y: max(rounded_rect(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1),
                                   abs(y - (y0 + 1.5)) - 0.5), (255, 255, 255), 0.9)
    # The accent: a short teal bar at the left end, inside the face.
    accent = ACCENT_DARK if pressed else ACCENT
    pic.paint(lambda x, y: rounded_rect(x, y, x0 + 7, (y0 + y1) / 2 - 9, x0 + 11, (y0 + y1) / 2 + 9, 2),
              accent)
    return pic


def eighth_pair(target, ox, oy, scale, colour, opacity=1.0):
    """Two beamed eighth notes with their lower-left note head at (ox, oy)."""
    shapes = []
    head_rx, head_ry, tilt = 4.2 * scale, 3.0 * scale, -0.45
    gap = 14.0 * scale
    stem = 20.0 * scale
    half = 0.9 * scale
    for i, dy in ((0, 0.0), (1, -3.0 * scale)):
        hx, hy = ox + i * gap, oy + dy
        sx = hx + head_rx * 0.86
        shapes.append(lambda x, y, hx=hx, hy=hy: ellipse(x, y, hx, hy, head_rx, head_ry, tilt))
        shapes.append(lambda x, y, sx=sx, hy=hy: segment(x, y, sx, hy - 1.0 * scale, sx, hy - stem, half))
    bx0, by0 = ox + head_rx * 0.86, oy - stem
    bx1, by1 = ox + gap + head_rx * 0.86, oy - 3.0 * scale - stem
    shapes.append(lambda x, y: segment(x, y, bx0, by0 + 1.6 * scale, bx1, by1 + 1.6 * scale, 1.9 * scale))
    union = lambda x, y: min(s(x, y) for s in shapes)
    target.paint(union, colour, opacity)


def logo():
    w, h = LOGO_SIZE
    pic = Picture(w, h, PANEL)
    frame = lambda x, y: rounded_rect(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 10.0)
    # Deep blue at the left turning to teal at the right, slightly lighter towards the top.
    def sky(x, y):
        base = mix(NAVY, ACCENT, (x / w) ** 1.2)
        return mix(base, (255, 255, 255), 0.10 * (1.0 - y / h))
    pic.paint(frame, sky)
    # A staff sweeping across the right part, gently curved, fading in behind the name.
    fade_in = lambda x, y: 0.15 * min(max((x - 80.0) / 90.0, 0.0), 1.0)
    for line in range(5):
        base = 22.0 + line * 9.0
        staff = lambda x, y, b=base: max(abs(y - (b + 6.0 * math.sin((x - 90.0) / 140.0))) - 0.6,
                                         frame(x, y) + 1.0)
        pic.paint(staff, (255, 255, 255), fade_in)
    # Notes resting on that staff near the right edge.
    for hx, step in ((262.0, 2), (284.0, 0), (306.0, 3)):
        y = 22.0 + step * 4.5 + 6.0 * math.sin((hx - 90.0) / 140.0) + 18.0
        pic.paint(lambda x, yy, hx=hx, hy=y: ellipse(x, yy, hx, hy, 4.6, 3.3, -0.45), (255, 255, 255), 0.30)
        pic.paint(lambda x, yy, hx=hx, hy=y: segment(x, yy, hx + 4.0, hy - 1.0, hx + 4.0, hy - 22.0, 0.8),
                  (255, 255, 255), 0.30)
    # The emblem: a light disc holding a pair of eighth notes.
    cx, cy, radius = 42.0, h / 2, 28.0
    pic.paint(lambda x, y: circle(x, y, cx, cy, radius), (255, 255, 255), 0.16)
    pic.paint(lambda x, y: abs(circle(x, y, cx, cy, radius)) - 0.7, (255, 255, 255), 0.45)
    eighth_pair(pic, cx - 9.0, cy + 11.0, 1.0, (255, 255, 255))
    return pic


class IconPicture(Picture):
    def __init__(self, size):
        super().__init__(size, size, (0, 0, 0))
        self.alpha = [[0.0] * size for _ in range(size)]

    def paint_alpha(self, shape):
        for y in range(self.height):
            for x in range(self.width):
                self.alpha[y][x] = max(self.alpha[y][x], coverage(shape(x + 0.5, y + 0.5)))


def icon_image(size):
    s = size / 32.0
    pic = IconPicture(size)
    tile = lambda x, y: rounded_rect(x, y, 1.0 * s, 1.0 * s, size - 1.0 * s, size - 1.0 * s, 6.0 * s)
    pic.paint(lambda x, y: -1.0, lambda x, y: mix(NAVY, ACCENT, (x + y) / (2.0 * size)))
    pic.paint_alpha(tile)
    eighth_pair(pic, 9.5 * s, 23.5 * s, 0.95 * s, (255, 255, 255))
    return pic


def icon_entry(pic):
    size = pic.width
    bgra = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b = pic.rgb[y][x]
            bgra += bytes((clamp(b), clamp(g), clamp(r), clamp(pic.alpha[y][x] * 255)))
    return art_common.icon_image(size, bgra, lambda x, y: pic.alpha[y][x] < 0.5)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_art.py OUTPUT_FOLDER")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "button_released.bmp"), button(pressed=False))
    write_bmp(os.path.join(out, "button_pressed.bmp"), button(pressed=True))
    write_bmp(os.path.join(out, "logo.bmp"), logo())
    write_ico(os.path.join(out, "startdeck.ico"), [icon_entry(icon_image(32)), icon_entry(icon_image(16))])


if __name__ == "__main__":
    main()
