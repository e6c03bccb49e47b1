"""A small vector rasteriser and the Windows picture formats the ear trainer's art is saved in.

Shapes are filled on a supersampled grid (so edges come out smooth), then averaged down to the
picture's size and reduced to at most 16 colours: either a fixed ink set for pictures that are
combined with the screen by AND, or a palette chosen from the picture itself. Python 3 standard
library only.
"""

import math
import struct


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(lerp(c1[i], c2[i], t) for i in range(3))


def bezier(p0, p1, p2, p3, steps=24):
    """Points of a cubic Bezier curve, p0 included."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def catmull_rom(points, steps=10, closed=False):
    """A smooth curve through every point."""
    pts = list(points)
    if len(pts) < 3:
        return pts
    if closed:
        ext = [pts[-1]] + pts + [pts[0], pts[1]]
        count = len(pts)
    else:
        ext = [pts[0]] + pts + [pts[-1]]
        count = len(pts) - 1
    out = []
    for i in range(count):
        p0, p1, p2, p3 = ext[i], ext[i + 1], ext[i + 2], ext[i + 3]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(pts[-1])
    return out


def ellipse_points(cx, cy, rx, ry, angle=0.0, steps=48):
    ca, sa = math.cos(angle), math.sin(angle)
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def rounded_rect_points(x0, y0, x1, y1, r, steps=8):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Canvas:
    """An RGB picture of width x height pixels drawn on a grid ss times finer."""

    def __init__(self, width, height, background=(255, 255, 255), ss=4):
        self.w, self.h, self.ss = width, height, ss
        self.W, self.H = width * ss, height * ss
        bg = tuple(float(c) for c in background)
        self.px = [bg] * (self.W * self.H)

    # -- filling ---------------------------------------------------------------------------------

    def _spans(self, polygons):
        """Nonzero-rule spans (row, x0, x1) of one or more closed polygons, in fine pixels."""
        edges = []
        ymin, ymax = self.H, -1
        for poly in polygons:
            n = len(poly)
            for i in range(n):
                x0, y0 = poly[i][0] * self.ss, poly[i][1] * self.ss
                x1, y1 = poly[(i + 1) % n][0] * self.ss, poly[(i + 1) % n][1] * self.ss
                if y0 == y1:
                    continue
                winding = 1 if y1 > y0 else -1
                if y0 > y1:
                    x0, y0, x1, y1 = x1, y1, x0, y0
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), winding))
                ymin = min(ymin, int(math.floor(y0)))
                ymax = max(ymax, int(math.ceil(y1)))
        ymin, ymax = max(ymin, 0), min(ymax, self.H - 1)
        for row in range(ymin, ymax + 1):
            sy = row + 0.5
            crossings = []
            for y0, y1, x0, slope, winding in edges:
                if y0 <= sy < y1:
                    crossings.append((x0 + (sy - y0) * slope, winding))
            if not crossings:
                continue
            crossings.sort()
            wind = 0
            for i, (x, w) in enumerate(crossings):
                before = wind
                wind += w
                if before == 0 and wind != 0:
                    start = x
                elif before != 0 and wind == 0:
                    a = max(int(math.ceil(start - 0.5)), 0)
                    b = min(int(math.floor(x - 0.5)), self.W - 1)
                    if a <= b:
                        yield row, a, b

    def fill(self, polygons, colour):
        """Fills polygons (a list of point lists, or one point list) with a colour or a function
        (x, y) -> colour of picture coordinates."""
        if polygons and isinstance(polygons[0][0], (int, float)):
            polygons = [polygons]
        ss = self.ss
        if callable(colour):
            for row, a, b in self._spans(polygons):
                y = (row + 0.5) / ss
                base = row * self.W
                for col in range(a, b + 1):
                    self.px[base + col] = tuple(float(c) for c in colour((col + 0.5) / ss, y))
        else:
            c = tuple(float(v) for v in colour)
            for row, a, b in self._spans(polygons):
                base = row * self.W
                self.px[base + a:base + b + 1] = [c] * (b - a + 1)

    def blend(self, polygons, colour, alpha):
        """Like fill, but the colour covers only by alpha (0 ... 1): a glaze over what is below."""
        if polygons and isinstance(polygons[0][0], (int, float)):
            polygons = [polygons]
        for row, a, b in self._spans(polygons):
            base = row * self.W
            for col in range(a, b + 1):
                self.px[base + col] = mix(self.px[base + col], colour, alpha)

    def rect(self, x0, y0, x1, y1, colour):
        self.fill([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def ellipse(self, cx, cy, rx, ry, colour, angle=0.0):
        self.fill(ellipse_points(cx, cy, rx, ry, angle, 64), colour)

    def ring(self, cx, cy, rx, ry, width, colour, angle=0.0):
        outer = ellipse_points(cx, cy, rx, ry, angle, 64)
        inner = list(reversed(ellipse_points(cx, cy, rx - width, ry - width, angle, 64)))
        self.fill([outer, inner], colour)

    def stroke(self, points, width, colour, closed=False, widths=None, round_caps=True):
        """A polyline of a width (or a width per point), drawn as quads with round joins."""
        pts = list(points)
        if closed:
            pts = pts + [pts[0]]
            if widths:
                widths = list(widths) + [widths[0]]
        for i in range(len(pts) - 1):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            w0 = (widths[i] if widths else width) / 2
            w1 = (widths[i + 1] if widths else width) / 2
            dx, dy = x1 - x0, y1 - y0
            length = math.hypot(dx, dy)
            if length == 0:
                continue
            nx, ny = -dy / length, dx / length
            quad = [(x0 + nx * w0, y0 + ny * w0), (x1 + nx * w1, y1 + ny * w1),
                    (x1 - nx * w1, y1 - ny * w1), (x0 - nx * w0, y0 - ny * w0)]
            self.fill(quad, colour)
        if round_caps:
            for i, (x, y) in enumerate(pts):
                w = (widths[i] if widths else width) / 2
                if w > 0.3:
                    self.fill(ellipse_points(x, y, w, w, 0, 16), colour)

    def line(self, x0, y0, x1, y1, width, colour):
        self.stroke([(x0, y0), (x1, y1)], width, colour, round_caps=False)

    # -- results ---------------------------------------------------------------------------------

    def pixels(self):
        """The picture at its own size: each pixel the average of its fine pixels."""
        ss, W = self.ss, self.W
        n = ss * ss
        out = []
        for y in range(self.h):
            for x in range(self.w):
                r = g = b = 0.0
                for fy in range(y * ss, y * ss + ss):
                    base = fy * W + x * ss
                    for c in self.px[base:base + ss]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                out.append((r / n, g / n, b / n))
        return out


# ---- reducing to 16 colours -------------------------------------------------------------------------

def nearest(colour, palette):
    best, best_d = 0, None
    for i, p in enumerate(palette):
        # weighted distance: the eye tells greens apart best
        d = 3 * (colour[0] - p[0]) ** 2 + 4 * (colour[1] - p[1]) ** 2 + 2 * (colour[2] - p[2]) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def median_cut(colours, count):
    """count representative colours of a list of colours."""
    boxes = [list(colours)]
    while len(boxes) < count:
        # split the box with the widest channel range
        best, best_range, best_ch = None, -1, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                values = [c[ch] for c in box]
                rng = max(values) - min(values)
                if rng > best_range:
                    best, best_range, best_ch = i, rng, ch
        if best is None or best_range <= 1:
            break
        box = sorted(boxes.pop(best), key=lambda c: c[best_ch])
        mid = len(box) // 2
        boxes.append(box[:mid])
        boxes.append(box[mid:])
    out = []
    for box in boxes:
        if box:
            out.append(tuple(int(round(sum(c[i] for c in box) / len(box))) for i in range(3)))
    return out


def quantise(pixels, fixed=(), count=16, refine=4):
    """A palette of at most count colours (the fixed ones first) and each pixel's index."""
    fixed = [tuple(int(v) for v in c) for c in fixed]
    free = count - len(fixed)
    # pixels that a fixed colour already matches exactly do not ask for palette room
    rest = [p for p in pixels if not any(max(abs(p[i] - f[i]) for i in range(3)) < 3 for f in fixed)]
    palette = list(fixed)
    if rest and free > 0:
        chosen = median_cut(rest, free)
        # a few rounds of k-means polish the median cut's picks
        for _ in range(refine):
            sums = [[0.0, 0.0, 0.0, 0] for _ in chosen]
            for p in rest:
                k = nearest(p, chosen)
                s = sums[k]
                s[0] += p[0]
                s[1] += p[1]
                s[2] += p[2]
                s[3] += 1
            chosen = [tuple(int(round(s[i] / s[3])) for i in range(3)) if s[3] else chosen[k]
                      for k, s in enumerate(sums)]
        palette += chosen
    while len(palette) < 16:
        palette.append((0, 0, 0))
    indexes = [nearest(p, palette[:count]) for p in pixels]
    return palette, indexes


INK = [(0, 0, 0), (128, 128, 128), (255, 255, 255)]


def ink_levels(pixels, grey_only=False):
    """Black ink on white reduced to black, grey (128) and white: the only greys that an AND with
    any light background (every channel at 128 or more) turns into a neutral grey."""
    out = []
    for p in pixels:
        v = (p[0] + p[1] + p[2]) / 3
        if grey_only:
            out.append(1 if v < 150 else 2)
        elif v < 85:
            out.append(0)
        elif v < 200:
            out.append(1)
        else:
            out.append(2)
    return out


# ---- file formats -----------------------------------------------------------------------------------

def bmp4(width, height, palette, indexes):
    """A 16-colour (4 bits per pixel) Windows bitmap file."""
    palette = list(palette) + [(0, 0, 0)] * (16 - len(palette))
    row_bytes = ((width * 4 + 31) // 32) * 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray(row_bytes)
        for x in range(width):
            v = indexes[y * width + x] & 15
            if x % 2 == 0:
                row[x // 2] |= v << 4
            else:
                row[x // 2] |= v
        rows.append(bytes(row))
    image = b"".join(rows)
    colours = b"".join(struct.pack("<BBBB", int(b), int(g), int(r), 0) for (r, g, b) in palette[:16])
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(image), 2835, 2835, 16, 0)
    offset = 14 + len(info) + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    return header + info + colours + image


def cursor32(mask_rows, hotspot):
    """A 32 x 32 monochrome cursor file from 32 strings: '#' black, 'o' white, anything else clear."""
    assert len(mask_rows) == 32 and all(len(r) == 32 for r in mask_rows)
    xor_rows, and_rows = [], []
    for text in reversed(mask_rows):  # bottom-up
        xor_bits = and_bits = 0
        for x, ch in enumerate(text):
            bit = 1 << (31 - x)
            if ch == "o":
                xor_bits |= bit
            elif ch != "#":
                and_bits |= bit
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, 256, 0, 0, 2, 0)
    colours = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = info + colours + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def from_ascii(rows, legend):
    """Pixels from a picture drawn in characters: legend maps a character to a colour."""
    out = []
    for r in rows:
        for ch in r:
            out.append(legend[ch])
    return out
