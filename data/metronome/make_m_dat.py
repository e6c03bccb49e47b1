#!/usr/bin/env python3
"""Writes the shipped m.dat: the metronome's 160-byte settings record with the sound defaults.

The values are the ones metronome/settings_file.cpp falls back on (a native test compares the two):
MIDI sound, note-on status 153 (percussion channel), High and Low Wood Block for the first and
other beats, Cowbell for the group accent, full volume, 4/4 in quarter notes at 120.
"""
import struct
import sys


def name_field(text, size):
    raw = text.encode("ascii")[: size - 1]
    return raw + b"\0" * (size - len(raw))


def settings_record():
    full = 0xFFFFFFFF
    head = struct.pack(
        "<IIIII" "HHHH" "BB" "HHHH" "H" "HHHH" "HH" "HH" "HHHH" "I",
        0,            # midiOutRef (run time only)
        full, full,   # midiVolDown, midiVolUp
        full, full,   # waveVolDown, waveVolUp
        1,            # useMidi
        0,            # countingVoice
        0, 0,         # timerId, chain
        153, 0,       # noteOnStatus, reserved
        4,            # beatsPerBar
        1,            # beatUnit: quarter notes
        0, 0,         # meterTotalSel, meterSel
        0,            # subTick
        76, 0,        # noteDown (High Wood Block), waveDown
        77, 1,        # noteUp (Low Wood Block), waveUp
        56, 2,        # noteGroup (Cowbell), waveGroup
        0, 0,         # soundMode MIDI, quiet
        120, 4,       # tempo, subTicksPerBeat
        0, 0,         # beatIndex, reserved
        0,            # notifyWindow (run time only)
    )
    record = head + name_field("wood_high.wav", 30) + name_field("wood_low.wav", 30) + name_field("bell.wav", 32)
    assert len(record) == 160, len(record)
    return record


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(settings_record())
