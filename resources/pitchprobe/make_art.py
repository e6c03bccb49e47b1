#!/usr/bin/env python3
"""Draws the pitch test's pictures: the up-arrow and down-arrow buttons, each released and pressed
(up1.bmp, up2.bmp, down1.bmp, down2.bmp, 40 x 40), and the program's icon (pitchprobe.ico, a tuning
fork over two notes).

    make_art.py <output folder>
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import art_common as art

SIZE = 40


def blend(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def arrow_distance(px, py, up):
    """A thick arrow: a triangle head and a shaft, pointing up or down."""
    if not up:
        py = SIZE - py
    head = max(art.segment(px, py, 20, 8, 8, 22, 0), art.segment(px, py, 20, 8, 32, 22, 0))
    # Inside the head: between the two slanted edges and above its base line.
    inside_head = py <= 22 and (py - 8) * 12 >= abs(px - 20) * 14
    d_head = -min(head, 22 - py) if inside_head else min(head, abs(py - 22) if abs(px - 20) <= 12 else 99)
    shaft = art.rounded_rect(px, py, 15, 20, 25, 33, 1.5)
    return min(d_head, shaft)


def button(up, pressed):
    face = (60, 52, 44) if not pressed else (40, 34, 28)          # blue-green-red
    light, dark = (110, 100, 90), (20, 16, 12)
    colour = (255, 220, 120) if not pressed else (230, 190, 90)    # a light blue arrow
    shift = 1 if pressed else 0
    rows = []
    for y in range(SIZE - 1, -1, -1):
        row = []
        for x in range(SIZE):
            pixel = face
            if x < 2 or y < 2:
                pixel = dark if pressed else light
            elif x >= SIZE - 2 or y >= SIZE - 2:
                pixel = light if pressed else dark
            t = art.coverage(arrow_distance(x + 0.5 - shift, y + 0.5 - shift, up))
            pixel = blend(pixel, colour, t)
            row += pixel
        rows.append(row)
    return rows


def icon(size):
    scale = size / 32
    bgra = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            px, py = (x + 0.5) / scale, (y + 0.5) / scale
            fork = min(art.segment(px, py, 12, 4, 12, 18, 1.6), art.segment(px, py, 20, 4, 20, 18, 1.6),
                       art.segment(px, py, 12, 18, 20, 18, 1.6), art.segment(px, py, 16, 18, 16, 29, 1.8))
            notes = min(art.ellipse(px, py, 6, 25, 3.2, 2.3, -0.4), art.ellipse(px, py, 26, 21, 3.2, 2.3, -0.4))
            t_fork = art.coverage(fork)
            t_notes = art.coverage(notes)
            alpha = max(t_fork, t_notes)
            b, g, r = (200, 170, 60) if t_fork >= t_notes else (60, 60, 220)
            bgra += bytes((b, g, r, int(round(alpha * 255))))
    return art.icon_image(size, bgra)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, up in (("up", True), ("down", False)):
        for index, pressed in ((1, False), (2, True)):
            art.write_bmp24(os.path.join(out, f"{name}{index}.bmp"), SIZE, SIZE, button(up, pressed))
    art.write_ico(os.path.join(out, "pitchprobe.ico"), [icon(32), icon(16)])


if __name__ == "__main__":
    main()
