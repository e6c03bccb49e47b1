#!/usr/bin/env python3
"""Writes the ear trainer's shipped libraries and default configuration into the folder given.

chords.auc, chords0.auc  60 records of 37 bytes: piano chord k, guitar chord k, for k = 0..29.
                         Piano: i16 root (MIDI) and five successive intervals (0 ends the chord);
                         guitar: i16 fret per string from high E to low E (100 = not played);
                         then a 25-byte zero-terminated name.
melodies.auc             u16 count, records of 54 bytes: u16 level, u16 note count, 10 u16 MIDI
                         notes, 30-byte name.
patterns.auc             u16 count, records of 48 bytes: u16 level, u16 unit count, 7 u16 rhythm
                         unit indexes, 30-byte name.
scales.auc               u16 count, records of 32 bytes: u16 pitch-class set, 30-byte name.
default.c31              the 560-byte configuration with every default.
midpatch.h, midiperc.h   the General MIDI program and percussion names, one a line.
"""
import struct
import sys
from pathlib import Path

NOT_PLAYED = 100

# Order matters: the configuration's per-level chord masks choose chords by position (level 6:
# Major and Minor; level 3: the four triads; level 0: the first ten).
CHORDS = [
    # piano name, intervals above C4, guitar shape as written low E .. high E ("x" = not played)
    ("Major", (4, 3), "x32010"),
    ("Major 6th", (4, 3, 2), "x32210"),
    ("Major 7th", (4, 3, 4), "x32000"),
    ("Augmented", (4, 4), "x32110"),
    ("Dominant 7th", (4, 3, 3), "x32310"),
    ("Suspended 4th", (5, 2), "x33011"),
    ("Minor", (3, 4), "x35543"),
    ("Diminished", (3, 3), "x3454x"),
    ("Minor 7th", (3, 4, 3), "x35343"),
    ("Half-diminished 7th", (3, 3, 4), "x3434x"),
    ("Diminished 7th", (3, 3, 3), "x3424x"),
    ("Minor 6th", (3, 4, 2), "x3121x"),
    ("Minor-major 7th", (3, 4, 4), "x35443"),
    ("7th suspended 4th", (5, 2, 3), "x33311"),
    ("Suspended 2nd", (2, 5), "x30033"),
    ("Added 9th", (4, 3, 7), "x32030"),
    ("Dominant 9th", (4, 3, 3, 4), "x3233x"),
    ("Major 9th", (4, 3, 4, 3), "x3243x"),
    ("Minor 9th", (3, 4, 3, 4), "x3133x"),
    ("Sixth added 9th", (4, 3, 2, 5), "x32233"),
    ("7th flat 5th", (4, 2, 4), "x3435x"),
    ("7th sharp 5th", (4, 4, 2), "x32314"),
    ("7th flat 9th", (4, 3, 3, 3), "x3232x"),
    ("7th sharp 9th", (4, 3, 3, 5), "x3234x"),
    ("Dominant 11th", (4, 3, 3, 4, 3), "x33333"),
    ("Dominant 13th", (4, 3, 3, 4, 7), "x32335"),
    ("Minor 11th", (3, 4, 3, 4, 3), "x31331"),
    ("Augmented major 7th", (4, 4, 3), "x32100"),
    ("Power chord (5th)", (7, 5), "x355xx"),
    ("Major 7th sharp 11th", (4, 3, 4, 7), "x32402"),
]

GUITAR_NAMES = {
    "Major": "C", "Major 6th": "C6", "Major 7th": "Cmaj7", "Augmented": "C+",
    "Dominant 7th": "C7", "Suspended 4th": "Csus4", "Minor": "Cm", "Diminished": "Cdim",
    "Minor 7th": "Cm7", "Half-diminished 7th": "Cm7b5", "Diminished 7th": "Cdim7",
    "Minor 6th": "Cm6", "Minor-major 7th": "Cm(maj7)", "7th suspended 4th": "C7sus4",
    "Suspended 2nd": "Csus2", "Added 9th": "Cadd9", "Dominant 9th": "C9", "Major 9th": "Cmaj9",
    "Minor 9th": "Cm9", "Sixth added 9th": "C6/9", "7th flat 5th": "C7b5", "7th sharp 5th": "C7#5",
    "7th flat 9th": "C7b9", "7th sharp 9th": "C7#9", "Dominant 11th": "C11", "Dominant 13th": "C13",
    "Minor 11th": "Cm11", "Augmented major 7th": "C+maj7", "Power chord (5th)": "C5",
    "Major 7th sharp 11th": "Cmaj7#11",
}


def name_field(text, size):
    raw = text.encode("ascii")
    assert len(raw) < size, text
    return raw + b"\0" * (size - len(raw))


def guitar_frets(shape):
    # Written from low E to high E; stored from high E to low E.
    return [NOT_PLAYED if c == "x" else int(c) for c in reversed(shape)]


def chord_library():
    out = b""
    for name, intervals, shape in CHORDS:
        piano = [60] + list(intervals) + [0] * (5 - len(intervals))
        out += struct.pack("<6h", *piano) + name_field(name, 25)
        out += struct.pack("<6h", *guitar_frets(shape)) + name_field(GUITAR_NAMES[name], 25)
    assert len(out) == 60 * 37
    return out


# Shipped melodies: the seven one-note records every new library starts with, then short lines.
MELODIES = [(level, [60], "melod") for level in range(7)] + [
    (6, [60, 64, 67], "Major arpeggio"),
    (5, [60, 62, 64, 65, 67], "Five notes up"),
    (5, [67, 65, 64, 62, 60], "Five notes down"),
    (4, [60, 62, 64, 60, 60, 62, 64, 60], "Round"),
    (4, [64, 62, 60, 62, 64, 64, 64], "Lamb"),
    (3, [60, 60, 67, 67, 69, 69, 67], "Twinkle"),
    (3, [67, 64, 64, 65, 62, 62], "Bird song"),
    (2, [60, 63, 67, 70, 72], "Minor seventh line"),
    (1, [60, 66, 65, 71, 70, 64], "Tritone walk"),
    (0, [60, 61, 67, 66, 72, 71, 65, 64, 70, 69], "Twelve-tone start"),
]

# Shipped rhythm patterns: unit indexes as listed by the rhythm generator (0 quarter, 1 two
# eighths, 2 four sixteenths, 8 quarter rest, 16 eighth triplet, ...).
PATTERNS = [
    (6, [0, 0, 0, 0], "Four quarters"),
    (5, [0, 1, 0, 1], "Quarter and eighths"),
    (4, [1, 1, 0, 8], "March"),
    (3, [3, 4, 1, 0], "Gallop"),
    (2, [6, 6, 7, 0], "Dotted"),
    (1, [16, 0, 16, 0], "Triplets"),
    (0, [5, 9, 17, 13, 2], "Syncopes"),
]

SCALES = [
    (4095, "Chromatic"), (2741, "Major"), (1453, "Minor"), (1709, "Mode - Dorian"),
    (1451, "Mode - Phrygian"), (2773, "Mode - Lydian"), (1717, "Mode - Mixolydian"),
    (661, "Pentatonic"), (1365, "Hexatonic"), (145, "Arpeggio - Major"), (137, "Arpeggio - Minor"),
    (585, "Arpeggio - Diminished"), (1741, "Romanian"), (195, "Tense"),
]


def melody_library():
    out = struct.pack("<H", len(MELODIES))
    for level, notes, name in MELODIES:
        assert 1 <= len(notes) <= 10 and len(name) <= 28
        out += struct.pack("<HH10H", level, len(notes), *(notes + [0] * (10 - len(notes)))) + name_field(name, 30)
    return out


def pattern_library():
    out = struct.pack("<H", len(PATTERNS))
    for level, units, name in PATTERNS:
        assert len(units) <= 7 and all(0 <= u <= 21 for u in units) and len(name) <= 28
        out += struct.pack("<HH7H", level, len(units), *(units + [0] * (7 - len(units)))) + name_field(name, 30)
    return out


def scale_library():
    out = struct.pack("<H", len(SCALES))
    for mask, name in SCALES:
        out += struct.pack("<H", mask) + name_field(name, 30)
    return out


def default_configuration():
    c = bytearray(560)

    def u16(offset, *values):
        struct.pack_into(f"<{len(values)}H", c, offset, *values)

    def i32(offset, *values):
        struct.pack_into(f"<{len(values)}i", c, offset, *values)

    i32(0, -1, 0)                      # MIDI out: mapper; MIDI in: device 0
    u16(8, 127, 127)                   # volume, rhythm panel slider
    u16(268, 3, 0, 1, 0, 30, 64, 0, 1, 95, 94, 93, 1)  # microphone .. evaluateEachNote
    u16(292, 3, 3, 3, 3, 3)            # "My selection" levels
    u16(322, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 38, 38, 68, 56)  # programs .. beat notes
    u16(360, 2, 2, 2, 2, 0, 0, 0)      # interval direction
    i32(376, 16777215, 65280, 255, 11, 3, 257, 257)  # rhythm units
    u16(404, 4095, 4032, 127, 127, 15, 2113, 2049)   # melodic intervals
    u16(418, 4095, 4032, 127, 127, 15, 2113, 2049)   # harmonic intervals
    i32(432, 1023, 219, 201, 201, 73, 129, 65)       # chords
    u16(460, 0, 0, 0, 0, 1, 1, 1)      # melody key
    u16(474, 0, 0, 0, 0, 1, 1, 1)      # interval first note
    u16(488, 0, 0, 0, 0, 1, 7, 9)      # melody scale
    u16(502, 7, 4, 2, 1, 1, 1, 1)      # notes per melody
    u16(516, 0, 1, 2, 3, 4, 5, 6)      # note duration
    u16(530, 3, 3, 1, 1)               # input modes
    u16(538, 3, 1, 0, 1, 0, 1, 1, 2, 1, 0, 1)  # voice range .. melody source
    return bytes(c)


# General MIDI level 1 program names, programs 0..127.
PROGRAMS = """Acoustic Grand Piano|Bright Acoustic Piano|Electric Grand Piano|Honky-tonk Piano|
Electric Piano 1|Electric Piano 2|Harpsichord|Clavinet|Celesta|Glockenspiel|Music Box|Vibraphone|
Marimba|Xylophone|Tubular Bells|Dulcimer|Drawbar Organ|Percussive Organ|Rock Organ|Church Organ|
Reed Organ|Accordion|Harmonica|Tango Accordion|Acoustic Guitar (nylon)|Acoustic Guitar (steel)|
Electric Guitar (jazz)|Electric Guitar (clean)|Electric Guitar (muted)|Overdriven Guitar|
Distortion Guitar|Guitar Harmonics|Acoustic Bass|Electric Bass (finger)|Electric Bass (pick)|
Fretless Bass|Slap Bass 1|Slap Bass 2|Synth Bass 1|Synth Bass 2|Violin|Viola|Cello|Contrabass|
Tremolo Strings|Pizzicato Strings|Orchestral Harp|Timpani|String Ensemble 1|String Ensemble 2|
Synth Strings 1|Synth Strings 2|Choir Aahs|Voice Oohs|Synth Voice|Orchestra Hit|Trumpet|Trombone|
Tuba|Muted Trumpet|French Horn|Brass Section|Synth Brass 1|Synth Brass 2|Soprano Sax|Alto Sax|
Tenor Sax|Baritone Sax|Oboe|English Horn|Bassoon|Clarinet|Piccolo|Flute|Recorder|Pan Flute|
Blown Bottle|Shakuhachi|Whistle|Ocarina|Lead 1 (square)|Lead 2 (sawtooth)|Lead 3 (calliope)|
Lead 4 (chiff)|Lead 5 (charang)|Lead 6 (voice)|Lead 7 (fifths)|Lead 8 (bass + lead)|Pad 1 (new age)|
Pad 2 (warm)|Pad 3 (polysynth)|Pad 4 (choir)|Pad 5 (bowed)|Pad 6 (metallic)|Pad 7 (halo)|
Pad 8 (sweep)|FX 1 (rain)|FX 2 (soundtrack)|FX 3 (crystal)|FX 4 (atmosphere)|FX 5 (brightness)|
FX 6 (goblins)|FX 7 (echoes)|FX 8 (sci-fi)|Sitar|Banjo|Shamisen|Koto|Kalimba|Bag pipe|Fiddle|Shanai|
Tinkle Bell|Agogo|Steel Drums|Woodblock|Taiko Drum|Melodic Tom|Synth Drum|Reverse Cymbal|
Guitar Fret Noise|Breath Noise|Seashore|Bird Tweet|Telephone Ring|Helicopter|Applause|Gunshot"""

# General MIDI percussion names, notes 35..81.
PERCUSSION = """Acoustic Bass Drum|Bass Drum 1|Side Stick|Acoustic Snare|Hand Clap|Electric Snare|
Low Floor Tom|Closed High Hat|High Floor Tom|Pedal High Hat|Low Tom|Open High Hat|Low-Mid Tom|
High-Mid Tom|Crash Cymbal 1|High Tom|Ride Cymbal 1|Chinese Cymbal|Ride Bell|Tambourine|
Splash Cymbal|Cowbell|Crash Cymbal 2|Vibraslap|Ride Cymbal 2|High Bongo|Low Bongo|Mute High Conga|
Open High Conga|Low Conga|High Timbale|Low Timbale|High Agogo|Low Agogo|Cabasa|Maracas|
Short Whistle|Long Whistle|Short Guiro|Long Guiro|Claves|High Wood Block|Low Wood Block|Mute Cuica|
Open Cuica|Mute Triangle|Open Triangle"""


def name_list(text, count):
    names = [n.strip() for n in text.replace("\n", "").split("|")]
    assert len(names) == count and all(0 < len(n) <= 48 for n in names)
    # Windows line ends; the reader removes only the line end.
    return "".join(n + "\r\n" for n in names).encode("ascii")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    chords = chord_library()
    (out / "chords.auc").write_bytes(chords)
    (out / "chords0.auc").write_bytes(chords)
    (out / "melodies.auc").write_bytes(melody_library())
    (out / "patterns.auc").write_bytes(pattern_library())
    (out / "scales.auc").write_bytes(scale_library())
    (out / "default.c31").write_bytes(default_configuration())
    (out / "midpatch.h").write_bytes(name_list(PROGRAMS, 128))
    (out / "midiperc.h").write_bytes(name_list(PERCUSSION, 47))


if __name__ == "__main__":
    main()
