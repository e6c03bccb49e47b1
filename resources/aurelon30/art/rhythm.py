"""The 22 RhythmUnit pictures: one beat each, engraved from its slot pattern.

A four-slot unit counts sixteenths, a three-slot unit triplet eighths ('L' a note starts, 'O' none).
Leading empty slots become a rest; each note lasts until the next one starts. Notes shorter than a
quarter are beamed together when there are two or more, and otherwise get flags; sixteenths carry
a second beam, or a short stub when their neighbour has none. Triplets carry a bracketed "3".
Black ink on white: the buttons draw them with AND (black) or MERGEPAINT (white).
"""

import math

from raster import Canvas, catmull_rom, ellipse_points
from notation import BLACK, ink_picture

UNITS = ["LOOO", "LOLO", "LLLL", "LOLL", "LLLO", "LLOL", "LOOL", "LLOO", "OOOO", "OOLO", "OLLL",
         "OOLL", "OLLO", "OLOL", "OOOL", "OLOO", "LLL", "LOL", "LLO", "OLL", "OOL", "OLO"]


def events(slots):
    """(kind, slot, duration) for the leading rest and each note."""
    out = []
    first = slots.find("L")
    if first != 0:
        out.append(("rest", 0, len(slots) if first < 0 else first))
    starts = [i for i, ch in enumerate(slots) if ch == "L"]
    for n, i in enumerate(starts):
        end = starts[n + 1] if n + 1 < len(starts) else len(slots)
        out.append(("note", i, end - i))
    return out


def beams_of(duration, triplet):
    if triplet:
        return 1 if duration == 1 else 0
    return {1: 2, 2: 1, 3: 1, 4: 0}[duration]


class Engraver:
    def __init__(self, triplet):
        self.triplet = triplet
        self.c = Canvas(26, 26 if triplet else 24, ss=8)
        self.head_y = 21.3 if triplet else 19.3
        self.stem_top = 7.6 if triplet else 3.2

    def slot_x(self, slot):
        return 4.6 + 8.3 * slot if self.triplet else 4.2 + 5.9 * slot

    def head(self, x):
        self.c.fill(ellipse_points(x, self.head_y, 2.75, 1.95, math.radians(-22), 40), BLACK)

    def stem(self, x):
        sx = x + 2.05
        self.c.rect(sx - 0.6, self.stem_top, sx + 0.55, self.head_y - 0.3, BLACK)
        return sx

    def beam(self, x0, x1, level):
        y = self.stem_top + level * 3.6
        self.c.fill([(x0 - 0.6, y), (x1 + 0.55, y), (x1 + 0.55, y + 2.2), (x0 - 0.6, y + 2.2)], BLACK)

    def flag(self, sx, level):
        y = self.stem_top + level * 3.4
        pts = catmull_rom([(sx, y), (sx + 1.6, y + 2.0), (sx + 3.6, y + 4.2), (sx + 3.4, y + 7.4), (sx + 2.4, y + 9.0)],
                          steps=6)
        self.c.stroke(pts, 0, BLACK, widths=[1.8 - 0.9 * i / (len(pts) - 1) for i in range(len(pts))])

    def dot(self, x, y):
        self.c.ellipse(x, y, 1.05, 1.05, BLACK)

    # rests
    def quarter_rest(self, x):
        top = self.head_y - 15.0
        pts = [(x - 0.6, top), (x + 2.2, top + 3.6), (x - 0.4, top + 7.0), (x + 2.4, top + 10.6)]
        self.c.stroke(pts, 1.7, BLACK)
        self.c.stroke(catmull_rom([(x + 2.4, top + 10.6), (x - 0.4, top + 10.8), (x + 0.2, top + 13.6),
                                   (x + 1.2, top + 14.8)], steps=6), 1.3, BLACK)

    def small_rest(self, x, hooks):
        """Eighth (one hook) or sixteenth (two hooks) rest."""
        top = self.head_y - 11.0
        stem_bottom = (x + 0.2, self.head_y - 0.5)
        stem_top = (x + 3.0, top + 1.4)
        self.c.stroke([stem_top, stem_bottom], 1.15, BLACK)
        for h in range(hooks):
            yy = top + 1.4 + 3.8 * h
            sx = stem_top[0] - (stem_top[0] - stem_bottom[0]) * (yy - stem_top[1]) / (stem_bottom[1] - stem_top[1])
            self.c.ellipse(sx - 2.7, yy - 0.6, 1.35, 1.35, BLACK)
            self.c.stroke(catmull_rom([(sx - 2.7, yy + 0.3), (sx - 1.2, yy + 0.9), (sx, yy)], steps=5), 0.9, BLACK)

    def triplet_mark(self):
        c = self.c
        # the bracket
        for x0, x1 in ((2.0, 9.6), (16.4, 24.0)):
            c.line(x0, 2.4, x1, 2.4, 0.9, BLACK)
        c.line(2.0, 2.0, 2.0, 5.0, 0.9, BLACK)
        c.line(24.0, 2.0, 24.0, 5.0, 0.9, BLACK)
        # the "3"
        top = catmull_rom([(11.2, 1.0), (12.8, 0.3), (14.4, 1.0), (14.2, 2.2), (12.6, 2.6)], steps=5)
        bottom = catmull_rom([(12.6, 2.6), (14.6, 3.2), (14.6, 4.6), (12.9, 5.4), (11.0, 4.8)], steps=5)
        c.stroke(top, 1.05, BLACK)
        c.stroke(bottom, 1.05, BLACK)


def engrave(slots):
    triplet = len(slots) == 3
    e = Engraver(triplet)
    notes = []
    unit_events = events(slots)
    flagged_count = sum(1 for kind, _, d in unit_events if kind == "note" and beams_of(d, triplet) > 0)
    for kind, slot, duration in unit_events:
        x = e.slot_x(slot)
        if kind == "note" and flagged_count == 1 and beams_of(duration, triplet) > 0:
            x = min(x, 19.4)  # a lone flagged note: room for its flag inside the picture
        if kind == "rest":
            if (not triplet and duration == 4) or (triplet and duration == 2):
                e.quarter_rest(x + 1.0)
            elif triplet and duration == 3:
                e.quarter_rest(x + 1.0)
            else:
                hooks = 2 if (not triplet and duration == 1) else 1
                e.small_rest(x, hooks)
                if not triplet and duration == 3:
                    e.dot(x + 5.2, e.head_y - 8.0)
            continue
        e.head(x)
        sx = e.stem(x)
        notes.append((sx, beams_of(duration, triplet), duration))
        if not triplet and duration == 3:
            e.dot(x + 4.6, e.head_y - 0.8)
    flagged = [n for n in notes if n[1] > 0]
    if len(flagged) >= 2:
        e.beam(flagged[0][0], flagged[-1][0], 0)
        for i, (sx, beams, _) in enumerate(flagged):
            if beams < 2:
                continue
            left = i > 0 and flagged[i - 1][1] >= 2
            right = i + 1 < len(flagged) and flagged[i + 1][1] >= 2
            if right:
                e.beam(sx, flagged[i + 1][0], 1)
            elif not left:
                if i == 0:
                    e.beam(sx, sx + 3.2, 1)
                else:
                    e.beam(sx - 3.2, sx, 1)
    else:
        for sx, beams, _ in flagged:
            for level in range(beams):
                e.flag(sx, level)
    if triplet:
        e.triplet_mark()
    return ink_picture(e.c)


def pictures():
    return [(slots, engrave(slots)) for slots in UNITS]
