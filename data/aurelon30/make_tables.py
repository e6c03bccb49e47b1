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


ART = Path(__file__).resolve().parents[2] / "resources" / "aurelon30" / "art"


def palette():
    # The display's pictures are drawn for the palette of its art generator: pal.bin is that
    # palette, so the drawn bevels and the pictures agree.
    sys.path.insert(0, str(ART))
    import palette as art_palette  # noqa: E402
    return art_palette.pal_bin()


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
