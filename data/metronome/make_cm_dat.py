#!/usr/bin/env python3
"""Writes the shipped cm.dat: the irregular meters "2+3" and "3+2".

Layout: the count as zero-terminated decimal text in 4 bytes, then one 132-byte record a meter
(u32 group count, 19 x u32 group sizes, 52-byte zero-terminated name).
"""
import struct
import sys

METERS = [[2, 3], [3, 2]]


def meter_record(groups):
    sizes = groups + [0] * (19 - len(groups))
    name = "+".join(str(g) for g in groups).encode("ascii")
    return struct.pack("<I19I", len(groups), *sizes) + name + b"\0" * (52 - len(name))


if __name__ == "__main__":
    count = str(len(METERS)).encode("ascii")
    data = count + b"\0" * (4 - len(count)) + b"".join(meter_record(m) for m in METERS)
    with open(sys.argv[1], "wb") as out:
        out.write(data)
