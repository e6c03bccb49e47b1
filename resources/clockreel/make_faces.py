#!/usr/bin/env python3
"""Draws the alarm clock's pictures: the face, the button faces (released and pressed), the
outlines of the window and of the small video screen, and the program icon.

    make_faces.py <output folder>

Everything is drawn with signed distance functions and anti-aliased edges, then reduced to 256
colours (median cut), as the clock reads 256-colour bitmaps. Python standard library only.

The clock window is a dialog of 119 x 148 dialog units in "MS Sans Serif" 8, which at 96 dpi is
178 x 240 pixels (1.5 pixels per unit across, 1.625 down); the controls' places below are the
template's, turned into pixels the same way, so the pictures fit them pixel for pixel.
"""
import math
import os
import struct
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import art_common  # noqa: E402
from art_common import circle, coverage, rounded_rect, segment  # noqa: E402

W, H = 178, 240


def mul_div(value, numerator, denominator):
    """Rounds as the system's MulDiv does when it maps dialog units: halves away from zero."""
    return math.floor(value * numerator / denominator + 0.5)


def du(x, y, w, h):
    """Dialog units to a pixel rectangle (x0, y0, x1, y1), edge by edge as MapDialogRect maps them."""
    return (mul_div(x, 6, 4), mul_div(y, 13, 8), mul_div(x + w, 6, 4), mul_div(y + h, 13, 8))


DISPLAY = du(24, 38, 71, 18)
FIELDS_Y = du(0, 64, 0, 11)
STOP = du(38, 78, 44, 10)
SNOOZE = du(19, 103, 79, 15)
TIMER = du(34, 118, 49, 11)
SETTINGS = du(34, 132, 49, 11)
CLOSE = du(100, 20, 5, 5)
MINIMIZE = du(92, 12, 5, 5)


# ---------------------------------------------------------------- drawing

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Image:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [list(colour) for _ in range(w * h)]

    def paint(self, shape, colour, box=None, alpha=1.0):
        """shape(x, y) -> signed distance; colour is a tuple or colour(x, y) -> tuple."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0) - 2), min(self.h, int(y1) + 3)):
            for x in range(max(0, int(x0) - 2), min(self.w, int(x1) + 3)):
                a = coverage(shape(x + 0.5, y + 0.5)) * alpha
                if a <= 0:
                    continue
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                p = self.px[y * self.w + x]
                for i in range(3):
                    p[i] += (c[i] - p[i]) * a

    def get(self, x, y):
        return tuple(self.px[y * self.w + x])

    def crop(self, x0, y0, x1, y1):
        out = Image(x1 - x0, y1 - y0, (0, 0, 0))
        for y in range(y0, y1):
            for x in range(x0, x1):
                out.px[(y - y0) * out.w + (x - x0)] = list(self.get(x, y))
        return out


def vgradient(y0, y1, top, bottom):
    return lambda x, y: mix(top, bottom, clamp((y - y0) / max(1, y1 - y0)))


# ---------------------------------------------------------------- 256 colours and files

def quantize(img, limit=256):
    pixels = [tuple(int(round(clamp(c, 0, 255))) for c in p) for p in img.px]
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    colours = list(counts)
    if len(colours) > limit:
        boxes = [colours]
        while len(boxes) < limit:
            # Split the box with the widest channel spread (weighted by how many pixels it holds).
            best, best_score = None, -1
            for i, box in enumerate(boxes):
                if len(box) < 2:
                    continue
                spread = max(max(c[k] for c in box) - min(c[k] for c in box) for k in range(3))
                score = spread * math.sqrt(sum(counts[c] for c in box))
                if score > best_score:
                    best, best_score = i, score
            if best is None:
                break
            box = boxes.pop(best)
            ranges = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
            k = ranges.index(max(ranges))
            box.sort(key=lambda c: c[k])
            total, half, acc, cut = sum(counts[c] for c in box), 0, 0, 1
            half = total / 2
            for j, c in enumerate(box):
                acc += counts[c]
                if acc >= half:
                    cut = max(1, min(len(box) - 1, j + 1))
                    break
            boxes += [box[:cut], box[cut:]]
        palette = []
        for box in boxes:
            n = sum(counts[c] for c in box)
            palette.append(tuple(round(sum(c[k] * counts[c] for c in box) / n) for k in range(3)))
    else:
        palette = colours
    index = {}
    out = []
    for p in pixels:
        i = index.get(p)
        if i is None:
            i = min(range(len(palette)),
                    key=lambda j: sum((palette[j][k] - p[k]) ** 2 for k in range(3)))
            index[p] = i
        out.append(i)
    return palette, out


def write_bmp8(path, img):
    palette, indices = quantize(img)
    stride = (img.w + 3) & ~3
    rows = bytearray()
    for y in range(img.h - 1, -1, -1):  # bottom-up
        row = bytes(indices[y * img.w:(y + 1) * img.w])
        rows += row + bytes(stride - img.w)
    table = bytearray()
    for i in range(256):
        r, g, b = palette[i] if i < len(palette) else (0, 0, 0)
        table += bytes((b, g, r, 0))
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(rows), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, img.w, img.h, 1, 8, 0, len(rows), 3780, 3780, 256, 0)
    with open(path, 'wb') as f:
        f.write(header + info + table + rows)


def write_region(path, inside, w, h, dx=0, dy=0):
    """A region-data block of the pixels where inside(x, y), as banded rectangles."""
    bands = []  # (top, bottom, runs)
    for y in range(h):
        runs, x = [], 0
        while x < w:
            if inside(x, y):
                start = x
                while x < w and inside(x, y):
                    x += 1
                runs.append((start, x))
            else:
                x += 1
        if bands and bands[-1][2] == runs and bands[-1][1] == y:
            bands[-1] = (bands[-1][0], y + 1, runs)
        else:
            bands.append((y, y + 1, runs))
    rects = [(x0 + dx, top + dy, x1 + dx, bottom + dy) for top, bottom, runs in bands for x0, x1 in runs]
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[2] for r in rects)
    bottom = max(r[3] for r in rects)
    data = struct.pack('<IIII4i', 32, 1, len(rects), len(rects) * 16, left, top, right, bottom)
    data += b''.join(struct.pack('<4i', *r) for r in rects)
    with open(path, 'wb') as f:
        f.write(data)


def write_ico(path, images):
    """images: list of (size, rgba list) -> a 32-bit icon; fully transparent pixels are left out
    by its AND mask."""
    icons = []
    for size, rgba in images:
        bgra = bytearray()
        for y in range(size - 1, -1, -1):
            for x in range(size):
                r, g, b, a = rgba[y * size + x]
                bgra += bytes((b, g, r, a))
        icons.append(art_common.icon_image(size, bgra, lambda x, y, px=rgba, n=size: px[y * n + x][3] == 0))
    art_common.write_ico(path, icons)

# ---------------------------------------------------------------- the clock

BRONZE_TOP, BRONZE_BOTTOM = (156, 112, 70), (84, 54, 32)
IVORY_TOP, IVORY_BOTTOM = (252, 248, 238), (234, 222, 198)
# The deck is one flat shade: the timer and settings buttons share a picture whose corners show it.
DECK = (214, 200, 172)
OUTSIDE = (40, 34, 30)

BODY = (0.5, 0.5, W - 0.5, H - 0.5, 24)


def body_sd(x, y):
    return rounded_rect(x, y, *BODY)


# A 5 x 7 engraving font for the maker's mark.
GLYPHS = {
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
}


def engrave(img, text, cx, top, dark, light):
    width = len(text) * 6 - 1
    x0 = cx - width // 2
    for pass_colour, off in ((light, 1), (dark, 0)):
        for i, ch in enumerate(text):
            for gy, row in enumerate(GLYPHS[ch]):
                for gx, bit in enumerate(row):
                    if bit == '1':
                        x, y = x0 + i * 6 + gx + off, top + gy + off
                        p = img.px[y * img.w + x]
                        for k in range(3):
                            p[k] += (pass_colour[k] - p[k]) * 0.85


def draw_face():
    img = Image(W, H, OUTSIDE)
    # Body: a bronze case with a soft rim light at the top.
    img.paint(body_sd, vgradient(0, H, BRONZE_TOP, BRONZE_BOTTOM))
    img.paint(lambda x, y: abs(rounded_rect(x, y, 1.5, 1.5, W - 1.5, H - 1.5, 23)) - 0.6,
              lambda x, y: mix((236, 200, 150), BRONZE_BOTTOM, clamp(y / H * 1.6)), alpha=0.8)
    # The ivory dial plate.
    plate = (7, 7, W - 7, H - 4, 18)
    img.paint(lambda x, y: rounded_rect(x, y, *plate), vgradient(plate[1], plate[3], IVORY_TOP, IVORY_BOTTOM))
    img.paint(lambda x, y: abs(rounded_rect(x, y, *plate)) - 0.7, (120, 84, 52), alpha=0.55)
    # A faint sheen across the upper plate.
    img.paint(lambda x, y: rounded_rect(x, y, 14, 12, W - 14, 56, 14), (255, 255, 255), alpha=0.25)

    # The button deck, a shade darker, behind the snooze, timer and settings buttons.
    deck = (13, SNOOZE[1] - 6, W - 13, H - 7, 12)
    img.paint(lambda x, y: rounded_rect(x, y, *deck), DECK)
    img.paint(lambda x, y: abs(rounded_rect(x, y, *deck)) - 0.6, (150, 126, 92), alpha=0.6)
    img.paint(lambda x, y: segment(x, y, deck[0] + 10, deck[1] + 1.5, deck[2] - 10, deck[1] + 1.5, 0.4),
              (255, 250, 236), alpha=0.7)

    # The display's recess: a dark bezel a few pixels round the display, lit from above.
    x0, y0, x1, y1 = DISPLAY
    # The date is written just above the display and "Set Alarm" just below it: a slim frame.
    bezel = (x0 - 4, y0 - 2, x1 + 4, y1 + 3, 5)
    img.paint(lambda x, y: rounded_rect(x, y, bezel[0], bezel[1] + 1, bezel[2], bezel[3] + 1, 5), (255, 252, 244))
    img.paint(lambda x, y: rounded_rect(x, y, *bezel), vgradient(bezel[1], bezel[3], (70, 62, 44), (112, 100, 70)))
    img.paint(lambda x, y: rounded_rect(x, y, x0 - 1, y0 - 1, x1 + 1, y1 + 1, 2), (40, 44, 26))
    img.paint(lambda x, y: rounded_rect(x, y, x0, y0, x1, y1, 1), (194, 201, 153))

    # The alarm-time fields sit on a slim inset band.
    fy0, fy1 = FIELDS_Y[1], FIELDS_Y[3]
    band = (30, fy0 - 1, W - 30, fy1 + 3, 5)
    img.paint(lambda x, y: rounded_rect(x, y, *band), vgradient(band[1], band[3], (214, 200, 172), (236, 226, 204)))
    img.paint(lambda x, y: abs(rounded_rect(x, y, *band)) - 0.5, (168, 146, 112), alpha=0.6)

    # Screws in the plate's corners.
    for cx, cy in ((19, 19), (W - 24, H - 16), (24, H - 16)):
        img.paint(lambda x, y, cx=cx, cy=cy: circle(x, y, cx, cy, 3.2),
                  lambda x, y, cy=cy: mix((250, 236, 200), (140, 106, 66), clamp((y - cy + 3) / 6)))
        img.paint(lambda x, y, cx=cx, cy=cy: segment(x, y, cx - 2, cy + 1.2, cx + 2, cy - 1.2, 0.45), (96, 70, 44))

    engrave(img, "CLOCKREEL", W // 2, 15, (150, 122, 86), (255, 255, 250))
    return img


def pill(size, top, bottom, border, pressed, corner_from):
    """A rounded button face; its corners show the face behind it."""
    w, h = size
    img = corner_from
    r = min(h / 2, 9)
    t, b = (bottom, top) if pressed else (top, bottom)
    img.paint(lambda x, y: rounded_rect(x, y, 0.5, 0.5, w - 0.5, h - 0.5, r), border)
    img.paint(lambda x, y: rounded_rect(x, y, 1.5, 1.5, w - 1.5, h - 1.5, r - 1), vgradient(1, h - 1, t, b))
    if not pressed:
        img.paint(lambda x, y: segment(x, y, r, 2.2, w - r, 2.2, 0.35), (255, 255, 255), alpha=0.75)
    else:
        img.paint(lambda x, y: segment(x, y, r, 2.2, w - r, 2.2, 0.5), (0, 0, 0), alpha=0.12)
    return img


def button_pair(face, rect, top, bottom, border):
    x0, y0, x1, y1 = rect
    released = pill((x1 - x0, y1 - y0), top, bottom, border, False, face.crop(x0, y0, x1, y1))
    darker = tuple(c * 0.9 for c in top), tuple(c * 0.9 for c in bottom)
    pressed = pill((x1 - x0, y1 - y0), darker[0], darker[1], border, True, face.crop(x0, y0, x1, y1))
    return released, pressed


def mark_pair(face, rect, colour, symbol):
    x0, y0, x1, y1 = rect
    w, h = x1 - x0, y1 - y0
    out = []
    for pressed in (False, True):
        img = face.crop(x0, y0, x1, y1)
        c = tuple(v * (0.75 if pressed else 1.0) for v in colour)
        img.paint(lambda x, y: circle(x, y, w / 2, h / 2, min(w, h) / 2 - 0.3),
                  lambda x, y: mix(tuple(min(255, v * 1.35) for v in c), c, clamp(y / h)))
        if symbol == 'x':
            img.paint(lambda x, y: min(segment(x, y, 2.6, 2.6, w - 2.6, h - 2.6, 0.45),
                                       segment(x, y, w - 2.6, 2.6, 2.6, h - 2.6, 0.45)), (255, 246, 236), alpha=0.9)
        else:
            img.paint(lambda x, y: segment(x, y, 2.4, h / 2, w - 2.4, h / 2, 0.5), (255, 246, 236), alpha=0.9)
        out.append(img)
    return out


def icon_pixels(size):
    """A round alarm clock with two bells and hands at ten past ten."""
    s = size / 32.0
    img = Image(size, size, (0, 0, 0))
    alpha = [0.0] * (size * size)

    def layer(shape, colour):
        for y in range(size):
            for x in range(size):
                a = coverage(shape(x + 0.5, y + 0.5))
                if a <= 0:
                    continue
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                p = img.px[y * size + x]
                for k in range(3):
                    p[k] = p[k] * (1 - a) + c[k] * a if alpha[y * size + x] > 0 else c[k]
                alpha[y * size + x] = alpha[y * size + x] + (1 - alpha[y * size + x]) * a

    cx, cy, r = 16 * s, 17.5 * s, 12.5 * s
    for side in (-1, 1):
        layer(lambda x, y, side=side: circle(x, y, cx + side * 9 * s, 6.5 * s, 5 * s),
              vgradient(1 * s, 11 * s, (238, 196, 120), (150, 100, 50)))
        layer(lambda x, y, side=side: segment(x, y, cx + side * 8 * s, 27 * s, cx + side * 10.5 * s, 30.5 * s, 1.2 * s),
              (90, 60, 36))
    layer(lambda x, y: circle(x, y, cx, cy, r), vgradient(cy - r, cy + r, (190, 140, 86), (96, 62, 36)))
    layer(lambda x, y: circle(x, y, cx, cy, r - 2.2 * s), vgradient(cy - r, cy + r, (255, 252, 242), (232, 220, 196)))
    for k in range(12):
        ang = k * math.pi / 6
        layer(lambda x, y, ang=ang: segment(x, y, cx + math.sin(ang) * 8.2 * s, cy - math.cos(ang) * 8.2 * s,
                                              cx + math.sin(ang) * 9.2 * s, cy - math.cos(ang) * 9.2 * s, 0.45 * s),
              (120, 96, 70))
    layer(lambda x, y: segment(x, y, cx, cy, cx - 5.2 * s, cy - 3.2 * s, 0.95 * s), (40, 30, 24))
    layer(lambda x, y: segment(x, y, cx, cy, cx + 6.0 * s, cy - 5.2 * s, 0.7 * s), (40, 30, 24))
    layer(lambda x, y: segment(x, y, cx, cy + 2 * s, cx, cy - 8 * s, 0.35 * s), (200, 40, 30))
    layer(lambda x, y: circle(x, y, cx, cy, 1.1 * s), (200, 40, 30))
    return [(int(round(clamp(p[0], 0, 255))), int(round(clamp(p[1], 0, 255))), int(round(clamp(p[2], 0, 255))),
             int(round(alpha[i] * 255))) for i, p in enumerate(img.px)]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    face = draw_face()
    write_bmp8(os.path.join(out, 'clock.bmp'), face)

    pairs = {
        'alarm': button_pair(face, STOP, (255, 246, 222), (226, 204, 156), (132, 100, 58)),
        'snooze': button_pair(face, SNOOZE, (255, 230, 160), (236, 176, 78), (150, 98, 34)),
        'settings': button_pair(face, SETTINGS, (250, 246, 236), (210, 200, 182), (122, 108, 90)),
        'close': mark_pair(face, CLOSE, (196, 58, 44), 'x'),
        'minimize': mark_pair(face, MINIMIZE, (190, 150, 60), '-'),
    }
    for name, (released, pressed) in pairs.items():
        write_bmp8(os.path.join(out, name + '1.bmp'), released)
        write_bmp8(os.path.join(out, name + '2.bmp'), pressed)

    write_region(os.path.join(out, 'clock.rgn'), lambda x, y: body_sd(x + 0.5, y + 0.5) <= 0, W, H)
    # The small video screen: 131 x 132 pixels with rounded corners like the display's bezel.
    write_region(os.path.join(out, 'screen.rgn'),
                 lambda x, y: rounded_rect(x + 0.5, y + 0.5, 0, 0, 131, 132, 12) <= 0, 131, 132)
    write_ico(os.path.join(out, 'clockreel.ico'), [(n, icon_pixels(n)) for n in (16, 32, 48)])


if __name__ == '__main__':
    main()
