#!/usr/bin/env python3
"""Writes a small uncompressed AVI for the video tests: one video stream of 24-bit RGB frames,
each a solid colour, with an index, and no sound.

    make_avi.py <out.avi> <seconds> <rrggbb>[,<rrggbb>...] [width height fps]

With several colours the film shows each for an equal part of its length, in order. Uncompressed
frames need no decoder, so whatever plays the file draws exactly those colours, and a test can
find the video on the screen, and tell which part of it plays, by counting pixels of them.
"""
import struct
import sys


def chunk(fourcc, data):
    pad = b'\0' if len(data) % 2 else b''
    return fourcc + struct.pack('<I', len(data)) + data + pad


def riff_list(kind, fourcc, body):
    return kind + struct.pack('<I', len(body) + 4) + fourcc + body


def main():
    if len(sys.argv) not in (4, 7):
        sys.exit(__doc__)
    path, seconds, colour = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    width, height, fps = (int(v) for v in sys.argv[4:7]) if len(sys.argv) == 7 else (64, 48, 10)
    colours = colour.split(',')
    frames = max(len(colours), round(seconds * fps))
    stride = (width * 3 + 3) & ~3

    def picture(rrggbb):
        r, g, b = (int(rrggbb[i:i + 2], 16) for i in (0, 2, 4))
        return (bytes((b, g, r)) * width + b'\0' * (stride - width * 3)) * height

    pictures = [picture(c) for c in colours]
    frame = pictures[0]

    avih = struct.pack('<10I4I', 1000000 // fps, len(frame) * fps, 0, 0x10, frames, 0, 1, len(frame),
                       width, height, 0, 0, 0, 0)
    strh = (b'vids' + b'DIB ' + struct.pack('<IHHIIIIIIiI', 0, 0, 0, 0, 1, fps, 0, frames, len(frame), -1, 0)
            + struct.pack('<4h', 0, 0, width, height))
    strf = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(frame), 0, 0, 0, 0)
    hdrl = riff_list(b'LIST', b'hdrl', chunk(b'avih', avih)
                     + riff_list(b'LIST', b'strl', chunk(b'strh', strh) + chunk(b'strf', strf)))

    movi_body = b''
    index = b''
    for n in range(frames):
        # Offsets in the index count from the 'movi' fourcc.
        index += b'00db' + struct.pack('<III', 0x10, 4 + len(movi_body), len(frame))
        movi_body += chunk(b'00db', pictures[n * len(pictures) // frames])
    movi = riff_list(b'LIST', b'movi', movi_body)
    with open(path, 'wb') as out:
        out.write(riff_list(b'RIFF', b'AVI ', hdrl + movi + chunk(b'idx1', index)))


if __name__ == '__main__':
    main()
