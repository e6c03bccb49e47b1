"""Black-ink pictures of the staff: note heads with stems, accidentals, the whole note of the pitch
picker, the staff-line strips and the treble and bass clefs.

All of them are drawn with AND onto a light panel, so they use black, grey (128) and white only.
Clefs are drawn in staff spaces and scaled to the size their picture is stretched to on the screen,
so that the curl of the treble clef circles the G line and the bass clef's head sits on the F line.
"""

import math

from raster import Canvas, INK, catmull_rom, ellipse_points, from_ascii, ink_levels

BLACK, GREY, WHITE = (0, 0, 0), (128, 128, 128), (255, 255, 255)
LEGEND = {"#": BLACK, "+": GREY, ".": WHITE}


def ink_picture(canvas, grey_only=False):
    indexes = ink_levels(canvas.pixels(), grey_only)
    if grey_only:
        # the grey preview: its ink is grey, never black
        indexes = [1 if i == 1 else 2 for i in indexes]
    return canvas.w, canvas.h, INK, indexes


def ascii_picture(rows):
    pixels = from_ascii(rows, LEGEND)
    return len(rows[0]), len(rows), INK, ink_levels(pixels)


# ---- note heads ------------------------------------------------------------------------------------

def _open_head(c, cx, cy):
    """A hollow note head tilted like an engraved half note."""
    outer = ellipse_points(cx, cy, 5.9, 4.3, math.radians(-22), 64)
    inner = list(reversed(ellipse_points(cx + 0.1, cy, 4.0, 1.8, math.radians(-34), 64)))
    c.fill([outer, inner], BLACK)


def note_stem_up(grey=False):
    """NOTEBIG2 / NOTEBIG: head at rows 27-37 (centre row 32), stem up on the right."""
    c = Canvas(12, 38, ss=8)
    _open_head(c, 6.0, 32.5)
    c.rect(10.6, 0.5, 11.9, 31.5, BLACK)
    return ink_picture(c, grey)


def note_stem_down(grey=False):
    """NOTEBIGUP2 / NOTEBIGUP: head at rows 0-10 (centre row 5), stem down on the left."""
    c = Canvas(12, 38, ss=8)
    _open_head(c, 6.0, 5.5)
    c.rect(0.1, 6.0, 1.4, 37.5, BLACK)
    return ink_picture(c, grey)


# ---- accidentals and the picker's whole note ---------------------------------------------------------

SHARP = [  # 104, 8 x 9
    "..#..#..",
    "..#..#++",
    "++######",
    "######++",
    "..#..#..",
    "..#..#++",
    "++######",
    "######++",
    "..#..#..",
]

FLAT = [  # 103, 6 x 10 (shown 9 x 11)
    "#.....",
    "#.....",
    "#.....",
    "#.....",
    "#.###.",
    "##+.##",
    "#...##",
    "#..##.",
    "#.##..",
    "##+...",
]

NATURAL = [  # BECAR, 5 x 14
    "#....",
    "#....",
    "#....",
    "#...+",
    "#.+##",
    "###+#",
    "#...#",
    "#...#",
    "#.+##",
    "###+#",
    "#+..#",
    "....#",
    "....#",
    "....#",
]

WHOLE_NOTE = [  # 102, 10 x 7, centre row 3
    "...####...",
    ".###++###.",
    "###+...###",
    "##+....+##",
    "###...+###",
    ".###++###.",
    "...####...",
]


# ---- staff strips ------------------------------------------------------------------------------------

def score_big():
    """SCOREBIG, 25 x 121: the ten staff lines of one column."""
    rows = []
    for y in range(121):
        line = y in (0, 12, 24, 36, 48, 72, 84, 96, 108, 120)
        rows.append(("#" if line else ".") * 25)
    return ascii_picture(rows)


def score_small():
    """SCORE, 23 x 73: the pitch picker's staff lines and its two ledger stubs."""
    rows = []
    for y in range(73):
        if y in (3, 9, 15, 21, 27, 39, 45, 51, 57, 63):
            rows.append("#" * 23)
        elif y in (33, 69):
            rows.append("." * 7 + "#" * 16)
        else:
            rows.append("." * 23)
    return ascii_picture(rows)


# ---- clefs -------------------------------------------------------------------------------------------

# The treble clef's pen path in staff spaces: x to the right, y upwards, the G line at y = 0. Each
# point carries the pen's width there.
TREBLE_PATH = [
    (0.42, 0.08, 0.10), (0.12, 0.44, 0.13), (-0.36, 0.34, 0.18), (-0.52, -0.12, 0.24), (-0.22, -0.60, 0.26),
    (0.40, -0.76, 0.26), (0.98, -0.40, 0.30), (1.14, 0.30, 0.34), (0.78, 0.98, 0.32), (0.18, 1.42, 0.30),
    (-0.38, 1.92, 0.28), (-0.56, 2.55, 0.22), (-0.30, 3.15, 0.14), (0.14, 3.48, 0.10), (0.42, 3.26, 0.12),
    (0.46, 2.70, 0.14), (0.34, 2.10, 0.15),
]
TREBLE_STEM = [(0.34, 2.10), (0.30, 0.60), (0.30, -0.60), (0.32, -1.55)]
TREBLE_TAIL = [(0.32, -1.55), (0.22, -1.95), (-0.16, -2.12), (-0.52, -1.98)]
TREBLE_BALL = (-0.46, -1.80, 0.30)


def treble_clef(width, height, dest_w, dest_h, origin_x, g_line_y, space, weight=1.0):
    """A treble clef for a picture of width x height shown at dest_w x dest_h; origin_x and
    g_line_y give the clef's stem and G line on the screen picture, space its staff space. Small
    clefs are drawn with a heavier pen (weight) so that their thin lines survive."""
    c = Canvas(width, height, ss=8)
    sx, sy = width / dest_w, height / dest_h

    def at(x, y):
        return ((origin_x + x * space) * sx, (g_line_y - y * space) * sy)

    pen = catmull_rom([(p[0], p[1]) for p in TREBLE_PATH], steps=8)
    widths = catmull_rom([(p[2], p[2]) for p in TREBLE_PATH], steps=8)
    c.stroke([at(x, y) for x, y in pen], 0, BLACK, widths=[w[0] * space * sx * weight for w in widths])
    stem_w = 0.15 * space * sx * weight
    c.stroke([at(x, y) for x, y in catmull_rom(TREBLE_STEM, steps=6)], stem_w, BLACK)
    c.stroke([at(x, y) for x, y in catmull_rom(TREBLE_TAIL, steps=6)], stem_w * 0.9, BLACK)
    bx, by = at(TREBLE_BALL[0], TREBLE_BALL[1])
    r = max(TREBLE_BALL[2] * space, 2.0)  # at least 2 screen pixels, or a small ball vanishes
    c.ellipse(bx, by, r * sx, r * sy, BLACK)
    return ink_picture(c)


BASS_PATH = [  # the F line at y = 0
    (0.02, 0.22, 0.10), (0.30, 0.62, 0.14), (0.80, 0.78, 0.20), (1.22, 0.48, 0.30), (1.30, -0.18, 0.34),
    (1.02, -0.92, 0.30), (0.46, -1.58, 0.22), (-0.18, -2.05, 0.12), (-0.42, -2.18, 0.07),
]
BASS_HEAD = (0.14, 0.0, 0.30)
BASS_DOTS = [(1.70, 0.48, 0.14), (1.70, -0.50, 0.14)]


def bass_clef(width, height, dest_w, dest_h, origin_x, f_line_y, space, weight=1.0):
    c = Canvas(width, height, ss=8)
    sx, sy = width / dest_w, height / dest_h

    def at(x, y):
        return ((origin_x + x * space) * sx, (f_line_y - y * space) * sy)

    pen = catmull_rom([(p[0], p[1]) for p in BASS_PATH], steps=8)
    widths = catmull_rom([(p[2], p[2]) for p in BASS_PATH], steps=8)
    c.stroke([at(x, y) for x, y in pen], 0, BLACK, widths=[w[0] * space * sx * weight for w in widths])
    for x, y, r in [BASS_HEAD] + BASS_DOTS:
        cx, cy = at(x, y)
        r = max(r * space, 1.7)
        c.ellipse(cx, cy, r * sx, r * sy, BLACK)
    return ink_picture(c)


def pictures():
    """(resource name, (width, height, palette, indexes)) of every staff picture."""
    return [
        ("NOTEBIG2", note_stem_up()),
        ("NOTEBIGUP2", note_stem_down()),
        ("NOTEBIG", note_stem_up(grey=True)),
        ("NOTEBIGUP", note_stem_down(grey=True)),
        (104, ascii_picture(SHARP)),
        (103, ascii_picture(FLAT)),
        ("BECAR", ascii_picture(NATURAL)),
        (102, ascii_picture(WHOLE_NOTE)),
        ("SCOREBIG", score_big()),
        ("SCORE", score_small()),
        # On the panel the treble clef is shown 28 x 77 from (157, 87): G line at row 49, spaces of
        # 12; the bass clef 30 x 48 from (160, 174): F line at row 10. On the picker both are shown
        # 30 x 50: the G line at row 25 and the F line at row 10, spaces of 6.
        ("SOLBIG", treble_clef(29, 83, 28, 77, 12.5, 49, 11.2)),
        ("FABIG", bass_clef(27, 39, 30, 48, 7.0, 10, 12)),
        ("BITMAP_SOL", treble_clef(24, 41, 30, 50, 11.0, 25, 6.0, weight=1.8)),
        ("BITMAP_FA", bass_clef(22, 30, 30, 50, 6.0, 10, 6.0, weight=1.7)),
    ]
