#!/usr/bin/env python3
"""Draws the metronome's pictures.

    make_art.py OUTPUT_FOLDER

Writes note_half.bmp .. note_32.bmp (20 x 24, black note on white, the beat-unit buttons
draw them with SRCAND over their face), song_idle_up.bmp, song_idle_down.bmp, song_play_up.bmp,
song_play_down.bmp (53 x 53, the song button's four states) and metronome.ico (16 and 32 pixels).
Shapes are signed distance fields, so edges are smoothed by their distance to the pixel centre.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import art_common  # noqa: E402
from art_common import circle, coverage, ellipse, icon_image, segment, write_bmp24  # noqa: E402


def triangle(px, py, a, b, c):
    # Distance sign only matters here: negative inside, by the smallest edge distance.
    # Either winding: the sign of the area orients the edges.
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    turn = -1.0 if area < 0 else 1.0

    def edge(p, q):
        ex, ey = q[0] - p[0], q[1] - p[1]
        length = math.hypot(ex, ey)
        return turn * ((px - p[0]) * ey - (py - p[1]) * ex) / length
    return max(edge(a, b), edge(b, c), edge(c, a))


class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[list(colour) for _ in range(width)] for _ in range(height)]

    def paint(self, distance, colour, opacity=1.0):
        for y in range(self.height):
            for x in range(self.width):
                a = coverage(distance(x + 0.5, y + 0.5)) * opacity
                if a > 0:
                    p = self.rows[y][x]
                    for i in range(3):
                        p[i] = p[i] * (1 - a) + colour[i] * a

    def pixels(self):
        return [[tuple(int(round(min(max(c, 0), 255))) for c in p) for p in row] for row in self.rows]


def write_bmp(path, picture):
    rows = [b"".join(bytes((b, g, r)) for r, g, b in row) for row in reversed(picture.pixels())]
    write_bmp24(path, picture.width, picture.height, rows)


def note(flags, hollow):
    pic = Picture(20, 24, (255, 255, 255))
    black = (0, 0, 0)
    head = lambda x, y: ellipse(x, y, 8.0, 18.5, 4.2, 2.9, -0.4)
    if hollow:
        pic.paint(lambda x, y: max(head(x, y), -(ellipse(x, y, 8.0, 18.5, 2.6, 1.4, -0.4))), black)
    else:
        pic.paint(head, black)
    pic.paint(lambda x, y: segment(x, y, 11.6, 17.5, 11.6, 3.0, 0.6), black)
    for i in range(flags):
        top = 3.0 + 3.4 * i
        pic.paint(lambda x, y, t=top: segment(x, y, 11.6, t, 16.0, t + 4.5, 0.8), black)
    return pic


# The song button sits in the middle of the dial: its corners are the dial's face.
DIAL_FACE = (60, 63, 70)


def song_button(playing, pressed):
    size = 53
    face = (96, 100, 108) if pressed else (132, 138, 148)
    pic = Picture(size, size, DIAL_FACE)
    c = size / 2
    pic.paint(lambda x, y: circle(x, y, c, c, 25.5), (40, 42, 46))
    pic.paint(lambda x, y: circle(x, y, c, c, 23.5), face)
    shine = (190, 196, 204) if not pressed else (120, 124, 132)
    pic.paint(lambda x, y: max(circle(x, y, c, c, 23.5), -circle(x, y, c + 2, c + 2, 23.0)), shine, 0.8)
    mark = (60, 200, 90) if playing else (235, 235, 240)
    shift = 1 if pressed else 0
    if playing:
        pic.paint(lambda x, y: triangle(x - shift, y - shift, (20, 15), (20, 38), (38, 26.5)), mark)
    else:
        # Three bars of a song outline: parts of different length.
        for i, (length, height) in enumerate(((22, 0), (14, 0), (18, 0))):
            yy = 18 + 8.5 * i
            pic.paint(lambda x, y, yy=yy, l=length: segment(x - shift, y - shift, 15, yy, 15 + l, yy, 2.2), mark)
    return pic


def icon_picture(size):
    s = size / 32.0
    pic = Picture(size, size, (0, 0, 0))
    alpha = [[0.0] * size for _ in range(size)]
    body = lambda x, y: max(triangle(x / s, y / s, (16, 2), (4, 30), (28, 30)), -99)
    for y in range(size):
        for x in range(size):
            alpha[y][x] = coverage(body(x + 0.5, y + 0.5) * s)
    pic.paint(body, (150, 92, 48))
    pic.paint(lambda x, y: segment(x / s, y / s, 16, 27, 23, 6, 1.2) * s, (235, 235, 240))
    pic.paint(lambda x, y: circle(x / s, y / s, 20.5, 13.5, 2.3) * s, (235, 200, 80))
    return pic, alpha


def write_ico(path, sizes):
    images = []
    for size in sizes:
        pic, alpha = icon_picture(size)
        rows = pic.pixels()
        bgra = bytearray()
        for y in reversed(range(size)):
            for x in range(size):
                r, g, b = rows[y][x]
                bgra += bytes((b, g, r, int(round(alpha[y][x] * 255))))
        images.append(icon_image(size, bgra))
    art_common.write_ico(path, images)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    notes = {"half": (0, True), "quarter": (0, False), "8": (1, False), "16": (2, False), "32": (3, False)}
    for name, (flags, hollow) in notes.items():
        write_bmp(os.path.join(out, "note_%s.bmp" % name), note(flags, hollow))
    for playing in (False, True):
        for pressed in (False, True):
            name = "song_%s_%s.bmp" % ("play" if playing else "idle", "down" if pressed else "up")
            write_bmp(os.path.join(out, name), song_button(playing, pressed))
    write_ico(os.path.join(out, "metronome.ico"), [16, 32])


if __name__ == "__main__":
    main()
