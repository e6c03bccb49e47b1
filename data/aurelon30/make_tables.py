#!/usr/bin/env python3
"""Writes the ear trainer's analysis tables and palette into the folder given as argument.

data1.bin  1024 little-endian u16: entry j is j with its 10 bits reversed
data2.bin  2048 little-endian u16: entry j is j with its 11 bits reversed
data3.bin  1024 little-endian doubles: sin(2 pi k / 1024)
data4.bin  2048 little-endian doubles: sin(2 pi k / 2048)
pal.bin    256 colours of three bytes (red, green, blue)
"""
import math
import struct
import sys
from pathlib import Path


def bit_reversal(bits):
    n = 1 << bits
    return [int(format(j, f"0{bits}b")[::-1], 2) for j in range(n)]


def sine(n):
    return [math.sin(2.0 * math.pi * k / n) for k in range(n)]


# Without the art generator: the display picks its 35 interface colours from fixed palette indexes. Four of its groups are
# ramps from dark to light, used for bevels and button rings:
#   entries 0..6   = indexes 54, 38, 37, 67, 138, 94, 127  (grey-blue, frames of every panel)
#   entries 7..13  = indexes 40, 49, 80, 77, 54, 123, 35   (slate, small buttons and knobs)
#   entries 14..20 = indexes 2, 4, 5, 3, 24, 11, 76        (blue, interval names)
#   entries 28..34 = indexes 49, 46, 12, 15, 35, 45, 47    (green-grey, name pipes, level column)
# Some indexes serve two groups (54, 49, 35); their colours are chosen to sit well in both.
CHOSEN = {
    54: (0x30, 0x34, 0x3C), 38: (0x47, 0x4C, 0x57), 37: (0x5E, 0x64, 0x70), 67: (0x8A, 0x90, 0x9B),
    138: (0xA9, 0xAE, 0xB8), 94: (0xC8, 0xCC, 0xD4), 127: (0xEC, 0xEE, 0xF2),
    40: (0x2A, 0x2E, 0x38), 49: (0x3C, 0x3F, 0x47), 80: (0x59, 0x60, 0x6E), 77: (0x7D, 0x85, 0x94),
    123: (0xB9, 0xC0, 0xCC), 35: (0xDD, 0xE2, 0xEA),
    2: (0x20, 0x30, 0x40), 4: (0x2E, 0x46, 0x60), 5: (0x3D, 0x5C, 0x80), 3: (0x55, 0x77, 0xA0),
    24: (0x7E, 0x9C, 0xC0), 11: (0xA8, 0xC0, 0xDC), 76: (0xD4, 0xE2, 0xF0),
    135: (0xB0, 0x40, 0x30), 88: (0x3A, 0x7D, 0x44), 103: (0xC9, 0xA2, 0x27), 74: (0x6A, 0x4C, 0x93),
    111: (0x2F, 0x6F, 0x8F), 98: (0x8F, 0x5E, 0x2F), 132: (0x5A, 0x8F, 0x29),
    46: (0x4F, 0x5A, 0x4A), 12: (0x66, 0x73, 0x5F), 15: (0x7F, 0x8E, 0x76), 45: (0xC5, 0xD0, 0xBC),
    47: (0xE4, 0xEB, 0xDD),
}


ART = Path(__file__).resolve().parents[2] / "resources" / "aurelon30" / "art"


def palette():
    # The display's pictures are drawn for the palette of its art generator: when it is there,
    # pal.bin is that palette, so the drawn bevels and the pictures agree.
    if (ART / "palette.py").exists():
        sys.path.insert(0, str(ART))
        import palette as art_palette  # noqa: E402
        return art_palette.pal_bin()
    colours = []
    for i in range(256):
        if i in CHOSEN:
            colours.append(CHOSEN[i])
        else:
            # Unused entries: a soft hue wheel at mid brightness, so a wrong index shows as a colour.
            h = (i * 47) % 360 / 60.0
            x = 1 - abs(h % 2 - 1)
            r, g, b = [(1, x, 0), (x, 1, 0), (0, 1, x), (0, x, 1), (x, 0, 1), (1, 0, x)][int(h) % 6]
            colours.append(tuple(int(80 + 120 * c) for c in (r, g, b)))
    return b"".join(bytes(c) for c in colours)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "data1.bin").write_bytes(struct.pack("<1024H", *bit_reversal(10)))
    (out / "data2.bin").write_bytes(struct.pack("<2048H", *bit_reversal(11)))
    (out / "data3.bin").write_bytes(struct.pack("<1024d", *sine(1024)))
    (out / "data4.bin").write_bytes(struct.pack("<2048d", *sine(2048)))
    (out / "pal.bin").write_bytes(palette())


if __name__ == "__main__":
    main()
