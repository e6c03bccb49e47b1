"""The ear trainer's cursors, 32 x 32 black and white: HAND (over the keyboard and the fretboard),
HAND2 (while a key or fret is held down) and SCORECURSOR (a pencil over the staff).

Shapes are drawn white with a black outline on a clear ground and then reduced to the three states
a monochrome cursor has.
"""

import math

from raster import Canvas, cursor32

CLEAR, BLACK, WHITE = (255, 0, 255), (0, 0, 0), (255, 255, 255)


def to_rows(canvas):
    rows = []
    px = canvas.pixels()
    for y in range(32):
        row = ""
        for x in range(32):
            p = px[y * 32 + x]
            dist = {ch: sum((p[i] - col[i]) ** 2 for i in range(3)) for ch, col in (("#", BLACK), ("o", WHITE), (".", CLEAR))}
            ch = min(dist, key=dist.get)
            # a pixel half clear and half drawn belongs to the shape: the outline must not break
            if ch == "." and p[1] > 60:
                ch = "o" if p[1] > 170 else "#"
            row += ch
        rows.append(row)
    return rows


# The hand is drawn pixel by pixel: at this size a drawn outline breaks between the fingers.
HAND_ROWS = [
    "......###",
    ".....#ooo#",
    ".....#ooo#",
    ".....#ooo#",
    ".....#ooo#",
    ".....#ooo#",
    ".....#ooo####",
    ".....#ooo#ooo###",
    ".....#ooo#ooo#ooo#",
    ".....#ooo#ooo#ooo####",
    ".....#ooo#ooo#ooo#ooo#",
    ".###.#ooo#ooo#ooo#ooo#",
    "#ooo##ooo#ooo#ooo#ooo#",
    "#oooo#ooooooooooooooo#",
    ".#ooooooooooooooooooo#",
    "..#oooooooooooooooooo#",
    "..#oooooooooooooooooo#",
    "...#ooooooooooooooooo#",
    "....#oooooooooooooooo#",
    "....#ooooooooooooooo#",
    ".....#oooooooooooooo#",
    ".....#oooooooooooooo#",
    "......#ooooooooooooo#",
    "......###############",
    "......#ooooooooooooo#",
    "......#ooooooooooooo#",
    "......###############",
]


def hand(pressing):
    rows = list(HAND_ROWS)
    if pressing:
        # the finger bends down onto the key; short strokes round its tip show the press
        rows = ["..#.......#", "...#.....#", ".......", "......###", ".....#ooo#"] + rows[6:]
        rows[5] = ".....#ooo####"
        rows.insert(0, "")
        rows = rows[:32]
    rows = [(r + "." * 32)[:32] for r in rows] + ["." * 32] * (32 - len(rows))
    return rows, (7, 4 if pressing else 0)


def pencil():
    c = Canvas(32, 32, CLEAR, ss=4)
    a = math.atan2(-22, 22)  # from the tip up and to the right
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (1.6, 30.4)

    def along(d, side):
        return (tip[0] + ux * d + nx * side, tip[1] + uy * d + ny * side)

    outline = [along(0, 0), along(8, 3.9), along(31, 3.9), along(34, 0), along(31, -3.9), along(8, -3.9)]
    c.fill(outline, BLACK)
    inner = [along(1.8, 0), along(8.4, 2.6), along(30.2, 2.6), along(32.2, 0), along(30.2, -2.6), along(8.4, -2.6)]
    c.fill(inner, WHITE)
    c.fill([along(0, 0), along(3.6, 1.6), along(3.6, -1.6)], BLACK)             # the lead
    c.line(*along(8.4, 2.8), *along(8.4, -2.8), 1.0, BLACK)                    # where the wood ends
    c.line(*along(26.5, 2.8), *along(26.5, -2.8), 1.0, BLACK)                  # the ferrule
    c.line(*along(12, 0), *along(25, 0), 0.8, BLACK)
    return to_rows(c), (2, 29)


def cursors():
    out = []
    for name, (rows, hotspot) in (("HAND", hand(False)), ("HAND2", hand(True)), ("SCORECURSOR", pencil())):
        out.append((name, cursor32(rows, hotspot)))
    return out


if __name__ == "__main__":
    for name, (rows, hotspot) in (("HAND", hand(False)), ("HAND2", hand(True)), ("SCORECURSOR", pencil())):
        print(name, hotspot)
        print("\n".join(rows))
