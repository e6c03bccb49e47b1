#!/usr/bin/env python3
"""Draws the ear trainer's icon ICON_1: an eighth note on a round badge, as a 32 x 32 and a
16 x 16 image with alpha, written as a .ico file:  make_icon.py <out.ico>"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_common import icon_image, write_ico  # noqa: E402  (the alpha channel decides: no AND mask)


def draw(size):
    s = size / 32.0
    pixels = []
    for row in range(size):
        y = (size - 1 - row + 0.5) / s  # bitmap rows run bottom-up; y in 32-pixel units from the top
        line = []
        for col in range(size):
            x = (col + 0.5) / s
            colour = (0, 0, 0, 0)
            if (x - 16) ** 2 + (y - 16) ** 2 <= 15.5 ** 2:
                colour = (0x70, 0x5C, 0x3D, 0xFF)      # badge (blue-grey), stored as B, G, R, A
                if (x - 16) ** 2 + (y - 16) ** 2 >= 14 ** 2:
                    colour = (0x40, 0x34, 0x22, 0xFF)  # rim
            head = ((x - 13) / 5.0) ** 2 + ((y - 22) / 3.6) ** 2 <= 1.0
            stem = 16.5 <= x <= 18.5 and 7 <= y <= 22
            flag = 18.5 <= x <= 23 and 7 <= y <= 13 and (y - 7) >= (x - 18.5) * 0.9
            if head or stem or flag:
                colour = (0xAB, 0xE7, 0xEE, 0xFF)      # note in the trainer's highlight yellow
            line.append(colour)
        pixels.append(line)
    return pixels


def main():
    images = [icon_image(size, b"".join(bytes(c) for line in draw(size) for c in line)) for size in (32, 16)]
    write_ico(sys.argv[1], images)


if __name__ == "__main__":
    main()
