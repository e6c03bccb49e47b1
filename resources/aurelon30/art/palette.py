"""pal.bin: the ear trainer's 256-colour palette file (768 bytes of red, green, blue).

The display takes 35 colours from it (paletteColours) at fixed positions. They form four ramps
from dark to light: entries 0-6 for bevels, 7-13 (dark steel: kind selectors, keyboard case
bevel, knobs), 14-20 (ivory: interval names, chord columns) and 28-34 (pewter: the melody's
name pipes). Some positions are shared by two entries (0 = 11, 8 = 28, 13 = 32), which the ramps
are chosen around. The remaining colours are a plain colour cube with greys.
"""

# paletteColours entry -> (pal.bin index, colour)
ENTRIES = {
    0: (54, (104, 109, 120)), 1: (38, (124, 129, 138)), 2: (37, (142, 147, 152)), 3: (67, (160, 165, 166)),
    4: (138, (184, 188, 188)), 5: (94, (208, 211, 210)), 6: (127, (234, 236, 234)),
    7: (40, (30, 33, 42)), 8: (49, (48, 52, 63)), 9: (80, (66, 71, 84)), 10: (77, (86, 91, 104)),
    11: (54, (104, 109, 120)), 12: (123, (146, 151, 164)), 13: (35, (192, 196, 207)),
    14: (2, (96, 88, 62)), 15: (4, (134, 124, 92)), 16: (5, (172, 162, 126)), 17: (3, (204, 196, 160)),
    18: (24, (222, 216, 186)), 19: (11, (236, 232, 210)), 20: (76, (250, 248, 236)),
    21: (135, (150, 40, 36)), 22: (88, (196, 120, 40)), 23: (103, (60, 120, 60)), 24: (74, (52, 84, 140)),
    25: (111, (120, 84, 140)), 26: (98, (40, 128, 128)), 27: (132, (200, 176, 80)),
    28: (49, (48, 52, 63)), 29: (46, (88, 94, 110)), 30: (12, (124, 130, 146)), 31: (15, (160, 166, 180)),
    32: (35, (192, 196, 207)), 33: (45, (220, 223, 231)), 34: (47, (244, 245, 249)),
}


def palette_colours():
    """The 35 paletteColours in order."""
    return [ENTRIES[k][1] for k in range(35)]


def pal_bin():
    colours = []
    steps = (0, 51, 102, 153, 204, 255)
    for r in steps:
        for g in steps:
            for b in steps:
                colours.append((r, g, b))
    while len(colours) < 256:
        v = (len(colours) - 216) * 255 // 39
        colours.append((v, v, v))
    for index, colour in ENTRIES.values():
        if colours[index] != colour and any(ENTRIES[k][0] == index and ENTRIES[k][1] != colour for k in ENTRIES):
            raise ValueError("two entries share pal.bin colour %d with different colours" % index)
        colours[index] = colour
    return bytes(v for c in colours for v in c)


FIXED = [
    (173, 182, 172), (155, 160, 154), (71, 76, 89), (194, 191, 153), (158, 159, 170), (236, 231, 242),
    (58, 53, 32), (245, 245, 245), (175, 174, 186), (238, 231, 171), (87, 92, 104), (138, 142, 170),
    (104, 100, 92), (250, 250, 250), (194, 188, 171),
]
