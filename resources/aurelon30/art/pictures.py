"""The coloured pictures of the main screen: the "N E W" and test pictures, the metal plates of
"REPEAT" and "SHOW", the pearl of the small picture buttons, the six input-mode icons, and the
pictures of the intro keyboard, the rhythm drill's drum and the slider thumb.

Each is painted with smooth shapes and gradients, then reduced to a 16-colour palette of its own;
colours that must meet the screen exactly (the background a picture sits on) are kept in it.
"""

import math
import random

from palette import FIXED, palette_colours
from raster import Canvas, catmull_rom, ellipse_points, mix, quantise, rounded_rect_points

BACKGROUND = FIXED[1]        # window background
ICON_FILL = palette_colours()[3]  # the fill of the input-mode buttons the icons sit in


def finish(canvas, fixed=()):
    pal, idx = quantise(canvas.pixels(), fixed)
    return canvas.w, canvas.h, pal, idx


def vgrad(y0, y1, stops):
    """A vertical gradient through colour stops [(t, colour), ...]."""
    def colour(x, y):
        t = (y - y0) / (y1 - y0) if y1 != y0 else 0
        return _at(stops, t)
    return colour


def radial(cx, cy, r, stops):
    def colour(x, y):
        return _at(stops, math.hypot(x - cx, y - cy) / r)
    return colour


def _at(stops, t):
    t = max(0.0, min(1.0, t))
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return stops[-1][1]


def star(c, cx, cy, r, colour):
    """A four-pointed sparkle."""
    pts = []
    for i in range(8):
        a = math.pi / 4 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.28
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.fill(pts, colour)


def plate(c, x0, y0, x1, y1, radius, stops, edge=(30, 34, 46)):
    """A rounded plate with a vertical gradient, a dark edge and a lit upper rim."""
    c.fill(rounded_rect_points(x0, y0, x1, y1, radius), edge)
    c.fill(rounded_rect_points(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1), vgrad(y0, y1, stops))
    return c


# ---- left column ------------------------------------------------------------------------------------

def new_picture():
    """107, 71 x 70: a pair of golden eighth notes on a deep blue plate, with sparkles."""
    c = Canvas(71, 70, BACKGROUND)
    plate(c, 0, 0, 71, 70, 9, [(0, (58, 96, 158)), (0.55, (28, 52, 104)), (1, (14, 26, 60))])
    c.fill(ellipse_points(35, 36, 28, 24), radial(32, 30, 30, [(0, (70, 110, 180)), (1, (24, 44, 92))]))
    gold = radial(30, 28, 40, [(0, (255, 236, 150)), (0.6, (226, 176, 52)), (1, (160, 104, 20))])
    shadow = (10, 18, 44)
    for dx, dy, col in ((2, 2, shadow), (0, 0, gold)):
        for hx, hy in ((24 + dx, 49 + dy), (47 + dx, 44 + dy)):
            c.ellipse(hx, hy, 7.2, 5.2, col, math.radians(-24))
        c.fill([(29.2 + dx, 48 + dy), (31.6 + dx, 48 + dy), (31.6 + dx, 16 + dy), (29.2 + dx, 16 + dy)], col)
        c.fill([(52.2 + dx, 43 + dy), (54.6 + dx, 43 + dy), (54.6 + dx, 11 + dy), (52.2 + dx, 11 + dy)], col)
        c.fill([(29.2 + dx, 15 + dy), (54.6 + dx, 10 + dy), (54.6 + dx, 16.5 + dy), (29.2 + dx, 21.5 + dy)], col)
    c.ellipse(21.5, 47, 2.4, 1.3, (255, 250, 220), math.radians(-24))
    c.ellipse(44.5, 42, 2.4, 1.3, (255, 250, 220), math.radians(-24))
    star(c, 60, 56, 6.5, (255, 255, 235))
    star(c, 13, 14, 5, (220, 236, 255))
    star(c, 62, 27, 3.5, (255, 240, 190))
    c.stroke(catmull_rom([(6, 10), (20, 4), (50, 3), (65, 9)], steps=8), 1.2, (120, 160, 220))
    return finish(c, [BACKGROUND])


def test_picture():
    """108, 72 x 68: a measuring dial on a dark plate."""
    c = Canvas(72, 68, BACKGROUND)
    plate(c, 0, 0, 72, 68, 9, [(0, (110, 54, 52)), (0.5, (78, 30, 32)), (1, (44, 16, 20))])
    cx, cy, r = 36, 36, 27
    c.ellipse(cx + 1.5, cy + 2, r + 1.5, r + 1.5, (30, 10, 12))
    c.ellipse(cx, cy, r + 1.5, r + 1.5, radial(cx - 10, cy - 12, 44, [(0, (250, 250, 250)), (0.5, (170, 174, 184)), (1, (90, 94, 104))]))
    c.ellipse(cx, cy, r - 2.5, r - 2.5, radial(cx - 6, cy - 8, 34, [(0, (255, 252, 236)), (1, (214, 204, 170))]))
    # scale from 225 degrees (low) to -45 degrees (high); the last part red
    for i in range(21):
        a = math.radians(225 - 270 * i / 20)
        long = i % 5 == 0
        r0 = r - (9.5 if long else 7)
        colour = (180, 30, 30) if i >= 16 else (40, 40, 48)
        c.line(cx + r0 * math.cos(a), cy - r0 * math.sin(a), cx + (r - 4) * math.cos(a), cy - (r - 4) * math.sin(a),
               1.6 if long else 1.0, colour)
    arc = [(cx + (r - 12.5) * math.cos(math.radians(a)), cy - (r - 12.5) * math.sin(math.radians(a)))
           for a in range(-45, 10, 5)]
    c.stroke(arc, 2.2, (200, 50, 40))
    # the needle, pointing high
    a = math.radians(60)
    tip = (cx + (r - 6) * math.cos(a), cy - (r - 6) * math.sin(a))
    base = [(cx + 3 * math.cos(a + math.pi / 2), cy - 3 * math.sin(a + math.pi / 2)),
            (cx + 3 * math.cos(a - math.pi / 2), cy - 3 * math.sin(a - math.pi / 2))]
    c.fill([(tip[0] + 1.2, tip[1] + 1.4), (base[0][0] + 1.2, base[0][1] + 1.4), (base[1][0] + 1.2, base[1][1] + 1.4)], (150, 130, 110))
    c.fill([tip, base[0], base[1]], (196, 26, 26))
    c.ellipse(cx, cy, 4.6, 4.6, radial(cx - 1.5, cy - 1.5, 6, [(0, (250, 250, 250)), (1, (70, 70, 80))]))
    return finish(c, [BACKGROUND])


def metal_plate(tint, seed):
    """109 and 110, 76 x 24: brushed metal for the "REPEAT" and "SHOW" labels."""
    rng = random.Random(seed)
    c = Canvas(76, 24, BACKGROUND, ss=2)
    top, mid, low = mix((236, 238, 240), tint, 0.15), mix((188, 192, 198), tint, 0.25), mix((160, 164, 172), tint, 0.25)
    base = vgrad(0, 24, [(0, top), (0.45, mid), (0.8, low), (1, mix(low, (220, 222, 226), 0.6))])
    c.rect(0, 0, 76, 24, base)
    for _ in range(70):
        y = rng.uniform(1.5, 22.5)
        x0 = rng.uniform(-10, 70)
        shade = rng.choice([(255, 255, 255), (120, 124, 132)])
        c.blend([(x0, y), (x0 + rng.uniform(12, 40), y), (x0 + rng.uniform(12, 40), y + 0.5), (x0, y + 0.5)], shade, 0.35)
    c.rect(0, 0, 76, 1, (250, 250, 252))
    c.rect(0, 0, 1, 24, (244, 244, 248))
    c.rect(0, 23, 76, 24, (96, 100, 110))
    c.rect(75, 0, 76, 24, (110, 114, 124))
    return finish(c)


def pearl():
    """111, 28 x 29: a round pearl for the "ALL", "None" and "One" buttons."""
    c = Canvas(28, 29, BACKGROUND)
    c.ellipse(14.8, 15.6, 12.6, 12.6, mix(BACKGROUND, (40, 44, 50), 0.5))
    c.ellipse(14, 14.5, 12.6, 12.6, (92, 88, 84))
    c.ellipse(14, 14.5, 11.8, 11.8, radial(10, 9.5, 20, [(0, (255, 253, 246)), (0.45, (236, 228, 214)),
                                                         (0.8, (206, 196, 184)), (1, (168, 158, 150))]))
    c.blend(ellipse_points(14, 19, 9, 5, 0, 40), (255, 236, 228), 0.25)
    c.ellipse(9.5, 8.5, 3.4, 2.4, (255, 255, 255), math.radians(-35))
    return finish(c, [BACKGROUND])


# ---- input-mode icons --------------------------------------------------------------------------------

TILE_EDGE = (58, 62, 76)


def icon_tile(top=(236, 238, 242), bottom=(196, 202, 212)):
    c = Canvas(26, 24, ICON_FILL)
    c.fill(rounded_rect_points(0, 0, 26, 24, 3.5), TILE_EDGE)
    c.fill(rounded_rect_points(1, 1, 25, 23, 2.5), vgrad(1, 23, [(0, top), (1, bottom)]))
    return c


def piano_icon():
    c = icon_tile((70, 74, 90), (40, 42, 54))
    c.rect(2, 5, 24, 21, (30, 30, 36))
    for i in range(5):
        x = 2.3 + i * 4.35
        c.fill(rounded_rect_points(x, 5.5, x + 4.0, 21, 0.8), vgrad(5, 21, [(0, (250, 250, 250)), (0.85, (236, 236, 232)), (1, (200, 200, 196))]))
    for i in (1, 2, 4):
        x = 2.3 + i * 4.35 - 1.4
        c.fill(rounded_rect_points(x, 5.0, x + 2.8, 14.5, 0.6), vgrad(5, 14.5, [(0, (20, 20, 24)), (1, (70, 70, 80))]))
    c.rect(2, 2.2, 24, 4, (150, 40, 40))
    return finish(c, [ICON_FILL])


def guitar_icon():
    c = icon_tile()
    a = math.radians(-38)
    # neck and headstock, towards the upper right
    neck = [(11.5, 13.5), (21.5, 3.5)]
    c.stroke(neck, 2.6, (92, 54, 28))
    c.stroke(neck, 0.6, (220, 210, 190))
    c.fill([(20, 2.2), (23.8, 0.8), (25, 2.4), (23, 5.6)], (60, 36, 20))
    body = radial(8, 14, 12, [(0, (246, 178, 90)), (0.7, (206, 112, 40)), (1, (130, 60, 20))])
    c.ellipse(8.6, 17.2, 6.4, 5.6, (70, 34, 12), a)
    c.ellipse(12.6, 12.6, 4.6, 4.2, (70, 34, 12), a)
    c.ellipse(8.6, 17.2, 5.7, 4.9, body, a)
    c.ellipse(12.6, 12.6, 3.9, 3.5, body, a)
    c.ellipse(11.0, 14.4, 1.7, 1.7, (40, 20, 10))
    c.stroke([(6.4, 19.2), (8.4, 21.0)], 1.3, (60, 30, 10))
    c.stroke([(6.6, 20.0), (21.6, 3.6)], 0.5, (250, 246, 230))
    return finish(c, [ICON_FILL])


def mic_icon():
    c = icon_tile()
    c.stroke(catmull_rom([(7, 9), (7.4, 14), (13, 17.2), (18.6, 14), (19, 9)], steps=6), 1.3, (70, 74, 86))
    c.rect(12.3, 17, 13.7, 21, (70, 74, 86))
    c.fill(rounded_rect_points(8.5, 20.4, 17.5, 22.4, 1), (60, 64, 76))
    c.fill(rounded_rect_points(9.6, 10, 16.4, 16.6, 2), vgrad(10, 16.6, [(0, (90, 94, 108)), (1, (40, 42, 52))]))
    grille = radial(11.5, 4.2, 9, [(0, (255, 255, 255)), (0.5, (190, 196, 206)), (1, (110, 116, 130))])
    c.fill(rounded_rect_points(8.8, 1.6, 17.2, 11.4, 4.2), grille)
    for y in (4.0, 6.4, 8.8):
        c.line(9.6, y, 16.4, y, 0.55, (100, 106, 120))
    for x in (11.2, 13.0, 14.8):
        c.line(x, 2.4, x, 10.8, 0.55, (100, 106, 120))
    return finish(c, [ICON_FILL])


def notes_icon():
    c = icon_tile((250, 248, 238), (226, 220, 196))
    for k in range(5):
        c.line(2, 5 + 3.4 * k, 24, 5 + 3.4 * k, 0.8, (96, 96, 110))
    ink = (16, 16, 24)
    c.ellipse(7.2, 16.9, 2.7, 2.0, ink, math.radians(-22))
    c.ellipse(17.2, 13.5, 2.7, 2.0, ink, math.radians(-22))
    c.rect(9.1, 4.0, 10.2, 16.6, ink)
    c.rect(19.1, 1.8, 20.2, 13.2, ink)
    c.fill([(9.1, 3.2), (20.2, 1.0), (20.2, 3.6), (9.1, 5.8)], ink)
    return finish(c, [ICON_FILL])


def names_icon():
    c = icon_tile()
    ink = (26, 44, 110)
    w = 1.9
    # "A"
    c.stroke([(2.6, 18.5), (5.6, 5.5), (8.6, 18.5)], w, ink)
    c.line(3.8, 14, 7.4, 14, 1.6, ink)
    # "B"
    c.line(11.0, 5.5, 11.0, 18.5, w, ink)
    c.stroke(catmull_rom([(11, 5.5), (14.2, 5.6), (15.2, 8.4), (14, 11.6), (11, 11.8)], steps=5), 1.7, ink)
    c.stroke(catmull_rom([(11, 11.8), (15, 12.0), (15.8, 15.4), (14.4, 18.3), (11, 18.5)], steps=5), 1.7, ink)
    # "C"
    c.stroke(catmull_rom([(23.6, 7.4), (21.2, 5.4), (18.6, 7.2), (17.9, 12), (18.6, 16.8), (21.2, 18.6), (23.6, 16.6)],
                         steps=5), w, ink)
    c.line(3, 21.2, 23, 21.2, 0.8, (160, 40, 40))
    return finish(c, [ICON_FILL])


def drum_icon():
    c = icon_tile()
    shell = vgrad(10, 20, [(0, (226, 70, 60)), (0.5, (170, 30, 30)), (1, (100, 14, 16))])
    c.fill([(3.5, 11), (22.5, 11), (22.5, 18.5), (3.5, 18.5)], shell)
    c.ellipse(13, 18.5, 9.5, 2.6, (100, 14, 16))
    c.ellipse(13, 18.6, 9.5, 2.2, (200, 204, 214))
    c.rect(3.5, 17.2, 22.5, 18.4, (210, 214, 222))
    c.ellipse(13, 11, 9.5, 2.8, (204, 208, 218))
    c.ellipse(13, 11, 8.4, 2.0, (248, 246, 238))
    for x in (6, 10, 14, 18):
        c.line(x + 0.5, 12.5, x + 0.5, 17.5, 0.6, (230, 200, 190))
    # two sticks crossed above the head, their tips resting on it
    wood, tip = (150, 100, 50), (240, 220, 180)
    c.stroke([(5.5, 9.2), (21.5, 1.6)], 1.6, wood)
    c.stroke([(20.5, 9.2), (4.5, 1.6)], 1.6, wood)
    c.stroke([(5.5, 9.2), (21.5, 1.6)], 0.5, tip)
    c.ellipse(5.5, 9.4, 1.3, 1.1, tip)
    c.ellipse(20.5, 9.4, 1.3, 1.1, tip)
    return finish(c, [ICON_FILL])


# ---- pictures of the other panels --------------------------------------------------------------------

def intro_keyboard():
    """101, 217 x 77: the keyboard that slides down in the intro."""
    c = Canvas(217, 77, (0, 0, 0), ss=2)
    c.fill(rounded_rect_points(0, 0, 217, 77, 6), vgrad(0, 77, [(0, (70, 72, 84)), (0.25, (30, 30, 38)), (1, (12, 12, 16))]))
    c.rect(6, 5, 211, 16, vgrad(5, 16, [(0, (120, 30, 30)), (1, (70, 12, 14))]))
    for i, x in enumerate(range(14, 200, 14)):
        c.ellipse(x, 10.5, 2.2, 2.2, radial(x - 0.8, 9.6, 3, [(0, (255, 220, 160)), (1, (160, 90, 30))]) if i % 4 else (90, 200, 110))
    whites = 21
    kw = 205 / whites
    for i in range(whites):
        x = 6 + i * kw
        c.fill(rounded_rect_points(x + 0.4, 19, x + kw - 0.4, 72, 1.2),
               vgrad(19, 72, [(0, (214, 214, 210)), (0.15, (252, 252, 250)), (0.9, (240, 240, 236)), (1, (190, 190, 184))]))
    for i in range(1, whites):
        if i % 7 in (0, 3):
            continue
        x = 6 + i * kw
        c.fill(rounded_rect_points(x - 3.2, 18, x + 3.2, 52, 1),
               vgrad(18, 52, [(0, (10, 10, 12)), (0.85, (50, 50, 58)), (1, (120, 120, 130))]))
        c.rect(x - 2.2, 19, x - 1.4, 48, (90, 90, 100))
    return finish(c, [(0, 0, 0)])


def drum_picture():
    """112, 143 x 83: the snare drum of the rhythm drill, seen a little from above: a white head in
    its chrome hoop, a red lacquered shell with tension rods, and the lower hoop, on its shadow."""
    c = Canvas(143, 83, BACKGROUND, ss=2)
    cx, rx, ry = 71.5, 66.0, 10.5
    top, bottom = 21.0, 58.0          # centre lines of the upper and lower rims

    def rim_y(x, centre):
        """The front edge of a rim ellipse at x."""
        t = (x - cx) / rx
        return centre + ry * math.sqrt(max(0.0, 1 - t * t))

    def across(stops, x0=cx - rx - 2, x1=cx + rx + 2):
        return lambda x, y: _at(stops, (x - x0) / (x1 - x0))

    shell = across([(0, (96, 10, 14)), (0.22, (186, 34, 34)), (0.4, (236, 104, 96)), (0.47, (252, 186, 176)),
                    (0.55, (214, 58, 52)), (0.8, (150, 20, 24)), (1, (70, 6, 10))])
    chrome = across([(0, (96, 100, 112)), (0.3, (246, 247, 250)), (0.45, (168, 174, 186)), (0.62, (236, 238, 244)),
                     (0.85, (150, 154, 166)), (1, (86, 90, 102))])
    dark_chrome = across([(0, (70, 74, 86)), (0.3, (196, 198, 206)), (0.5, (120, 126, 138)), (1, (60, 64, 76))])

    # the shadow on the floor
    c.ellipse(cx + 3, 74.5, rx - 1, 7, mix(BACKGROUND, (30, 30, 36), 0.5))
    # the lower hoop, then the shell over all of it but the hoop's band
    c.fill([(cx - rx - 1.5, bottom - 1), (cx + rx + 1.5, bottom - 1), (cx + rx + 1.5, bottom + 6), (cx - rx - 1.5, bottom + 6)], chrome)
    c.ellipse(cx, bottom + 6, rx + 1.5, ry + 0.5, chrome)
    c.ellipse(cx, bottom + 6.5, rx + 1.5, ry + 0.5, dark_chrome)
    c.ellipse(cx, bottom + 5.5, rx + 1.5, ry + 0.2, chrome)
    c.fill([(cx - rx, top), (cx + rx, top), (cx + rx, bottom - 1), (cx - rx, bottom - 1)], shell)
    c.ellipse(cx, bottom - 1, rx, ry, shell)
    # a dark seam where the shell meets the lower hoop
    seam = [(x / 2, rim_y(x / 2, bottom - 1)) for x in range(int((cx - rx) * 2), int((cx + rx) * 2) + 1)]
    c.stroke(seam, 0.8, (60, 8, 10), round_caps=False)
    # the upper hoop around the head
    c.fill([(cx - rx - 1.5, top), (cx + rx + 1.5, top), (cx + rx + 1.5, top + 6), (cx - rx - 1.5, top + 6)], chrome)
    c.ellipse(cx, top + 6, rx + 1.5, ry + 0.5, dark_chrome)
    c.ellipse(cx, top + 5.5, rx + 1.5, ry + 0.3, chrome)
    c.ellipse(cx, top, rx + 1.5, ry + 2, chrome)
    # the head: white skin, lit from the upper left, with a faint darker ring at its edge
    c.ellipse(cx, top, rx - 2.5, ry - 0.5, (196, 192, 180))
    c.ellipse(cx, top + 0.3, rx - 3.5, ry - 1.3, radial(cx - 22, top - 4, 80, [(0, (255, 255, 252)), (0.6, (238, 236, 228)),
                                                                            (1, (212, 208, 196))]))
    # tension rods from hoop to hoop, with a lug half way
    for x in range(15, 130, 14):
        y0, y1 = rim_y(x, top) + 6, rim_y(x, bottom) - 1
        c.rect(x - 0.9, y0, x + 0.9, y1, dark_chrome)
        c.rect(x - 0.5, y0, x + 0.3, y1, chrome)
        mid = (y0 + y1) / 2
        c.fill(rounded_rect_points(x - 2.8, mid - 5.5, x + 2.8, mid + 5.5, 2.2), dark_chrome)
        c.fill(rounded_rect_points(x - 2.2, mid - 5, x + 1.8, mid + 4.5, 1.8), chrome)
    return finish(c, [BACKGROUND])


def slider_thumb():
    """THUMB, 16 x 27: the knob of the tempo and click-volume sliders."""
    c = Canvas(16, 27, FIXED[1])
    c.fill(rounded_rect_points(0, 0, 16, 27, 2.5), (40, 42, 50))
    c.fill(rounded_rect_points(1, 1, 15, 26, 2), vgrad(1, 26, [(0, (246, 246, 250)), (0.5, (170, 174, 184)), (1, (100, 104, 116))]))
    for y, col in ((12.2, (60, 62, 72)), (13.4, (250, 250, 252)), (14.6, (60, 62, 72))):
        c.line(2.5, y, 13.5, y, 0.9, col)
    return finish(c, [FIXED[1]])


def pictures():
    return [
        (107, new_picture()),
        (108, test_picture()),
        (109, metal_plate((150, 170, 200), 109)),
        (110, metal_plate((190, 170, 130), 110)),
        (111, pearl()),
        ("PIANO", piano_icon()),
        ("GUITAR", guitar_icon()),
        ("MIC", mic_icon()),
        ("NOTES", notes_icon()),
        ("NAMES", names_icon()),
        ("DRUM", drum_icon()),
        (101, intro_keyboard()),
        (112, drum_picture()),
        ("THUMB", slider_thumb()),
    ]
