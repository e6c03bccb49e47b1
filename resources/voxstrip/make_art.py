#!/usr/bin/env python3
"""Draws the vocal remover's pictures: its buttons, sliders, level-meter segments and balance knob
into <out>/images, and its icon and two cursors into <out>.

    make_art.py <out>

Masks ("...MK...") are white where the picture leaves the window's background showing and black
where the picture covers it; the picture is black wherever its mask is white.
"""
import math
import os
import struct
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import art_common  # noqa: E402

PANEL = (136, 136, 153)
DARK = (40, 40, 52)
LIGHT = (220, 220, 232)
ACCENT = (228, 228, 148)
RED = (200, 40, 40)


class Picture:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]  # top down, (r, g, b)

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            old = self.pixels[y][x]
            self.pixels[y][x] = tuple(int(round(o + (c - o) * min(alpha, 1.0))) for o, c in zip(old, colour))

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                self.pixels[y][x] = colour

    def shape(self, distance, colour):
        for y in range(self.height):
            for x in range(self.width):
                self.put(x, y, colour, art_common.coverage(distance(x + 0.5, y + 0.5)))

    def bevel(self, raised=True, face=PANEL):
        self.fill(0, 0, self.width, self.height, face)
        top, bottom = (LIGHT, DARK) if raised else (DARK, LIGHT)
        self.fill(0, 0, self.width, 1, top)
        self.fill(0, 0, 1, self.height, top)
        self.fill(0, self.height - 1, self.width, self.height, bottom)
        self.fill(self.width - 1, 0, self.width, self.height, bottom)

    def save(self, path):
        rows = []
        for row in reversed(self.pixels):
            rows.append(bytes(v for r, g, b in row for v in (b, g, r)))
        art_common.write_bmp24(path, self.width, self.height, rows)


def triangle(px, py, ax, ay, bx, by, cx, cy):
    """Negative inside the triangle a-b-c (clockwise on screen), by its nearest edge."""
    def edge(x0, y0, x1, y1):
        nx, ny = y1 - y0, x0 - x1
        length = math.hypot(nx, ny)
        return ((px - x0) * nx + (py - y0) * ny) / length
    return max(edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay))


# Five letters per button picture, in a 3x5 pixel font, so the pictures say what they do.
FONT = {
    'A': "010101111101101", 'D': "110101101101110", 'E': "111100110100111", 'H': "101101111101101",
    'I': "111010010010111", 'L': "100100100100111", 'M': "101111111101101", 'O': "010101101101010",
    'P': "110101110100100", 'R': "110101110101101", 'T': "111010010010010", 'V': "101101101101010",
    'C': "011100100100011", 'K': "101110100110101", 'Y': "101101010010010", ' ': "000000000000000",
}


def text(picture, x, y, word, colour, scale=2):
    for letter in word:
        bits = FONT[letter]
        for i, bit in enumerate(bits):
            if bit == '1':
                picture.fill(x + (i % 3) * scale, y + (i // 3) * scale, x + (i % 3 + 1) * scale, y + (i // 3 + 1) * scale, colour)
        x += 4 * scale


def word_button(path, word):
    p = Picture(64, 22)
    p.bevel()
    text(p, (64 - (len(word) * 8 - 2)) // 2, 6, word, DARK)
    p.save(path)


def small_pair(out, name, mark):
    for index, raised in ((1, True), (2, False)):
        p = Picture(16, 13)
        p.bevel(raised)
        shift = 0 if raised else 1
        if mark == 'close':
            p.shape(lambda x, y: art_common.segment(x, y, 4 + shift, 3 + shift, 11 + shift, 9 + shift, 1.0), DARK)
            p.shape(lambda x, y: art_common.segment(x, y, 11 + shift, 3 + shift, 4 + shift, 9 + shift, 1.0), DARK)
        else:
            p.fill(4 + shift, 8 + shift, 12 + shift, 10 + shift, DARK)
        p.save(os.path.join(out, f"{name}{index}.bmp"))


def round_pair(out, first, second, draw_first, draw_second):
    for path, draw in ((first, draw_first), (second, draw_second)):
        p = Picture(30, 30, PANEL)
        p.shape(lambda x, y: art_common.circle(x, y, 15, 15, 14), DARK)
        p.shape(lambda x, y: art_common.circle(x, y, 15, 15, 12.5), (170, 170, 186))
        draw(p)
        p.save(os.path.join(out, path))


def mute_pair(out):
    for index, muted in ((1, False), (2, True)):
        p = Picture(24, 12)
        p.bevel(not muted, (110, 40, 40) if muted else PANEL)
        p.fill(6, 4, 9, 8, LIGHT if muted else DARK)
        p.shape(lambda x, y: triangle(x, y, 9, 4, 14, 1, 14, 11) if True else 0, LIGHT if muted else DARK)
        if muted:
            p.shape(lambda x, y: art_common.segment(x, y, 16, 3, 21, 9, 0.8), LIGHT)
        p.save(os.path.join(out, f"mute{index}.bmp"))


def leds(path):
    p = Picture(18, 75, (0, 0, 0))
    for segment in range(15):
        y = 75 - (segment + 1) * 5
        lit = (60, 200, 60) if segment < 9 else (220, 200, 40) if segment < 13 else (230, 50, 40)
        unlit = tuple(v // 4 for v in lit)
        p.fill(1, y + 1, 8, y + 4, unlit)
        p.fill(10, y + 1, 17, y + 4, lit)
    p.save(path)


def knob(path):
    p = Picture(16, 16, PANEL)
    p.shape(lambda x, y: art_common.circle(x, y, 8, 8, 7), DARK)
    p.shape(lambda x, y: art_common.circle(x, y, 8, 8, 5.8), (180, 180, 196))
    p.shape(lambda x, y: art_common.segment(x, y, 8, 8, 8, 3, 0.9), DARK)
    p.save(path)


def track_and_mask(out, name, mask_name, width, height, vertical):
    p = Picture(width, height, (0, 0, 0))
    m = Picture(width, height, (255, 255, 255))
    if vertical:
        x0, x1 = width // 2 - 2, width // 2 + 2
        p.fill(x0, 0, x1, height, (60, 60, 76))
        p.fill(x0, 0, x0 + 1, height, DARK)
        m.fill(x0, 0, x1, height, (0, 0, 0))
    else:
        y0, y1 = height // 2 - 2, height // 2 + 2
        p.fill(0, y0, width, y1, (60, 60, 76))
        p.fill(0, y0, width, y0 + 1, DARK)
        m.fill(0, y0, width, y1, (0, 0, 0))
    p.save(os.path.join(out, name))
    m.save(os.path.join(out, mask_name))


def thumb_and_mask(out, name, mask_name, width, height, face):
    p = Picture(width, height, (0, 0, 0))
    m = Picture(width, height, (255, 255, 255))
    shape = lambda x, y: art_common.rounded_rect(x, y, 0.5, 0.5, width - 0.5, height - 0.5, 2.5)  # noqa: E731
    for y in range(height):
        for x in range(width):
            if shape(x + 0.5, y + 0.5) <= 0:
                p.pixels[y][x] = face
                m.pixels[y][x] = (0, 0, 0)
    p.fill(1, height // 2, width - 1, height // 2 + 1, DARK)
    p.save(os.path.join(out, name))
    m.save(os.path.join(out, mask_name))


def cursor(path, draw, hotspot):
    size = 32
    bgra = bytearray()
    inside = set()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            colour, alpha = draw(x + 0.5, y + 0.5)
            if alpha > 0:
                inside.add((x, y))
            bgra += bytes((colour[2], colour[1], colour[0], int(alpha * 255)))
    _, data = art_common.icon_image(size, bgra, lambda x, y: (x, y) not in inside)
    header = struct.pack("<HHH", 0, 2, 1)
    header += struct.pack("<BBBBHHII", size, size, 0, 0, hotspot[0], hotspot[1], len(data), 22)
    with open(path, "wb") as f:
        f.write(header + data)


def main():
    out = sys.argv[1]
    images = os.path.join(out, "images")
    os.makedirs(images, exist_ok=True)
    small_pair(images, "close", 'close')
    small_pair(images, "minimize", 'minimize')
    round_pair(images, "play11.bmp", "play12.bmp",
               lambda p: p.shape(lambda x, y: triangle(x, y, 11, 8, 22, 15, 11, 22), DARK),
               lambda p: (p.fill(10, 9, 14, 21, DARK), p.fill(17, 9, 21, 21, DARK)))
    round_pair(images, "record1.bmp", "record2.bmp",
               lambda p: p.shape(lambda x, y: art_common.circle(x, y, 15, 15, 6), (120, 30, 30)),
               lambda p: p.shape(lambda x, y: art_common.circle(x, y, 15, 15, 7), (250, 40, 40)))
    mute_pair(images)
    word_button(os.path.join(images, "load.bmp"), "LOAD")
    word_button(os.path.join(images, "remove.bmp"), "VOICE")
    word_button(os.path.join(images, "pitch.bmp"), "KEY")
    word_button(os.path.join(images, "help.bmp"), "HELP")
    leds(os.path.join(images, "leds.bmp"))
    knob(os.path.join(images, "pan1.bmp"))
    track_and_mask(images, "HTRACK.BMP", "HTRACKMK.BMP", 180, 12, False)
    thumb_and_mask(images, "HTHUMB.BMP", "HTHUMBMK.BMP", 10, 12, ACCENT)
    track_and_mask(images, "VTRACK0.BMP", "VTRACKMK.BMP", 12, 80, True)
    track_and_mask(images, "VTRACK.BMP", "VTRACKMK.BMP", 12, 80, True)
    thumb_and_mask(images, "VTHUMB000.BMP", "VTHUMBMK000.BMP", 16, 10, LIGHT)
    thumb_and_mask(images, "VTHUMB03.BMP", "VTHUMBMK03.BMP", 16, 10, ACCENT)

    # The icon: a microphone over a crossed-out voice wave.
    def icon(size):
        s = size / 32.0
        bgra = bytearray()
        for y in range(size - 1, -1, -1):
            for x in range(size):
                px, py = (x + 0.5) / s, (y + 0.5) / s
                d_body = art_common.rounded_rect(px, py, 11, 3, 21, 19, 5)
                d_stand = min(art_common.segment(px, py, 16, 19, 16, 27, 1.3), art_common.segment(px, py, 10, 28, 22, 28, 1.3))
                a_body = art_common.coverage(d_body * s)
                a_stand = art_common.coverage(d_stand * s)
                a_cross = art_common.coverage(art_common.segment(px, py, 5, 27, 27, 5, 1.6) * s)
                colour, alpha = (0, 0, 0), 0.0
                for c, a in (((60, 60, 80), a_stand), ((136, 136, 153), a_body), ((220, 40, 40), a_cross)):
                    if a > 0:
                        colour = tuple(int(o + (n - o) * a) for o, n in zip(colour, c)) if alpha else c
                        alpha = max(alpha, a)
                bgra += bytes((colour[2], colour[1], colour[0], int(alpha * 255)))
        return art_common.icon_image(size, bgra)
    art_common.write_ico(os.path.join(out, "voxstrip.ico"), [icon(16), icon(32), icon(48)])

    def hand(x, y):
        d = min(art_common.rounded_rect(x, y, 8, 2, 13, 20, 2.5), art_common.rounded_rect(x, y, 8, 12, 24, 28, 4))
        if d < -1.2:
            return (255, 255, 255), 1.0
        if d < 0.5:
            return (0, 0, 0), 1.0
        return (0, 0, 0), 0.0

    def move(x, y):
        arms = min(art_common.segment(x, y, 16, 3, 16, 29, 1.5), art_common.segment(x, y, 3, 16, 29, 16, 1.5))
        heads = min(triangle(x, y, 16, 1, 21, 7, 11, 7), triangle(x, y, 16, 31, 11, 25, 21, 25),
                    triangle(x, y, 1, 16, 7, 11, 7, 21), triangle(x, y, 31, 16, 25, 21, 25, 11))
        d = min(arms, heads)
        if d < -0.6:
            return (255, 255, 255), 1.0
        if d < 0.8:
            return (0, 0, 0), 1.0
        return (0, 0, 0), 0.0

    cursor(os.path.join(out, "hand.cur"), hand, (10, 2))
    cursor(os.path.join(out, "move.cur"), move, (16, 16))


if __name__ == "__main__":
    main()
