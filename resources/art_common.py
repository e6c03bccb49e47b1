"""What the suite's picture generators share: shapes as signed distance fields (negative inside,
in pixels, so an edge is smoothed by its distance to the pixel centre) and the writers of the two
file kinds they make, 24-bit BMPs and 32-bit icons with alpha.

A generator imports it from the folder above its own:

    sys.dont_write_bytecode = True  # nothing written into the source tree
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    import art_common
"""

import math
import struct


# --- shapes ------------------------------------------------------------------------------------

def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def ellipse(px, py, cx, cy, rx, ry, angle):
    c, s = math.cos(angle), math.sin(angle)
    dx, dy = px - cx, py - cy
    lx, ly = dx * c + dy * s, -dx * s + dy * c
    return (math.hypot(lx / rx, ly / ry) - 1.0) * min(rx, ry)


def segment(px, py, ax, ay, bx, by, half_width):
    vx, vy = bx - ax, by - ay
    t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(px - ax - t * vx, py - ay - t * vy) - half_width


def rounded_rect(px, py, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def coverage(distance):
    """How much of a pixel a shape covers, from the distance of the pixel's centre to its edge."""
    return min(max(0.5 - distance, 0.0), 1.0)


# --- files -------------------------------------------------------------------------------------

def write_bmp24(path, width, height, rows):
    """rows: the picture's lines bottom up, each width x (blue, green, red) bytes, padding optional."""
    stride = (width * 3 + 3) & ~3
    data = b"".join(bytes(row) + b"\0" * (stride - len(row)) for row in rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + data)


def icon_image(size, bgra, transparent=None):
    """One image of an icon: bgra holds its pixels bottom up (blue, green, red, alpha bytes);
    transparent(x, y_from_top) marks the pixels the AND mask leaves out (none when not given: the
    alpha channel decides)."""
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(mask_stride)
        if transparent:
            for x in range(size):
                if transparent(x, y):
                    row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(bgra) + len(mask), 0, 0, 0, 0)
    return size, info + bytes(bgra) + bytes(mask)


def write_ico(path, images):
    """images: (size, data) pairs as icon_image makes them."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + b"".join(data for _, data in images))
