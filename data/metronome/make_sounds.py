#!/usr/bin/env python3
"""Makes the metronome's wave sounds in the one format it plays (PCM, 2 channels, 11025 Hz, 16 bits,
at most 30000 bytes of sound):

    make_sounds.py OUTPUT_FOLDER

  1.wav .. 4.wav    the counting voice, "one" to "four", spoken by espeak-ng, silence trimmed
  wood_high.wav     the first-beat click, wood_low.wav the other-beat click
  bell.wav          the group accent of irregular meters

The clicks are synthesised by sox; every file ends up no longer than 0.6 s (26460 bytes).
"""
import os
import subprocess
import sys
import tempfile

FORMAT = ["-r", "11025", "-c", "2", "-b", "16", "-e", "signed-integer"]
WORDS = {"1.wav": "one", "2.wav": "two", "3.wav": "three", "4.wav": "four"}
MAX_SECONDS = "0.6"


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def voice(word, target, scratch):
    spoken = os.path.join(scratch, "spoken.wav")
    # A steady voice and speed, so every build speaks the same words.
    run("espeak-ng", "-v", "en", "-s", "190", "-p", "45", "-w", spoken, word)
    run("sox", spoken, *FORMAT, target,
        "silence", "1", "0.01", "1%", "reverse", "silence", "1", "0.01", "1%", "reverse",
        "trim", "0", MAX_SECONDS, "norm", "-1")


def click(target, frequency, length, partial=None):
    tones = ["sine", str(frequency)]
    if partial:
        tones += ["sine", str(partial)]
    run("sox", "-n", *FORMAT, target, "synth", length, *tones,
        "fade", "p", "0.002", length, str(float(length) * 0.9), "norm", "-3")


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, word in WORDS.items():
            voice(word, os.path.join(out, name), scratch)
    click(os.path.join(out, "wood_high.wav"), 1760, "0.05")
    click(os.path.join(out, "wood_low.wav"), 1175, "0.05")
    click(os.path.join(out, "bell.wav"), 880, "0.25", partial=2217)


if __name__ == "__main__":
    main()
