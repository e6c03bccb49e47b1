#!/usr/bin/env bash
# The ear trainer's pitch detector against aubio's yinfft on the same files: a corpus of notes C2
# to C6 rendered at run time by fluidsynth with Debian's General MIDI soundfont (choir aahs, voice
# oohs, flute, piano, trumpet, violin) and by sox (sawtooth, plucked string, sine with vibrato),
# each converted as the trainer's capture records (11,025 Hz, 8-bit, mono).
#
# For each file both detectors' frame-by-frame notes are read with one rule: the answer is the
# first note reported in six frames in a row (the trainer evaluates a note held for six buffers).
# Printed: a markdown section for ./bench.sh. Environment: SUITE_SOURCE (default: this checkout),
# SUITE_BUILD_NATIVE (unused: the tool is compiled optimised here from the same sources),
# BENCH_QUICK=1 for a smaller corpus.
set -euo pipefail
source_dir=${SUITE_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
for tool in fluidsynth sox aubiopitch g++ python3; do
    command -v "$tool" >/dev/null || { echo "pitch_bench: $tool is missing" >&2; exit 1; }
done
[ -f "$soundfont" ] || { echo "pitch_bench: $soundfont is missing (fluid-soundfont-gm)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The trainer's detector, optimised, from the sources the trainer itself is built from.
g++ -std=c++20 -O2 -DNDEBUG -I"$source_dir" -o "$work/pitch_scan" \
    "$source_dir/tools/pitch_scan/pitch_scan.cpp" "$source_dir/trainer/sound/pitch_detector.cpp" \
    "$source_dir/trainer/model/data_tables.cpp" "$source_dir/common/byte_codec.cpp"

python3 - "$work" "$soundfont" "${BENCH_QUICK:-0}" <<'EOF'
import os, resource, statistics, struct, subprocess, sys

work, soundfont, quick = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
scan = os.path.join(work, "pitch_scan")
notes = list(range(36, 85, 3 if quick else 1))
instruments = {"choir aahs": 52, "voice oohs": 53, "flute": 73, "piano": 0, "trumpet": 56, "violin": 40}
if quick:
    instruments = {k: instruments[k] for k in ("choir aahs", "piano", "violin")}
NOTE_S, GAP_S = 2.0, 0.5
# The "Filter" knob turned down from its default 30 to 10: the soundfont's sustained notes fall well
# below their attack, and aubio has no such gate.
THRESHOLD = 10
RATE = 44100

def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout

def midi_file(path, program, keys):
    """A type-0 MIDI file: the program, then each key for NOTE_S seconds and GAP_S of silence."""
    ticks = 480  # per quarter at 120 bpm: 960 ticks a second
    def vlq(n):
        out = [n & 0x7F]
        while n > 127:
            n >>= 7
            out.insert(0, 0x80 | (n & 0x7F))
        return bytes(out)
    ev = bytearray(vlq(0) + bytes([0xC0, program]))
    for k in keys:
        ev += vlq(0) + bytes([0x90, k, 100])
        ev += vlq(int(NOTE_S * 960)) + bytes([0x80, k, 64])
        ev += vlq(int(GAP_S * 960)) + bytes([0x90, k, 0])
    ev += vlq(0) + b"\xff\x2f\x00"
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks))
        f.write(b"MTrk" + struct.pack(">I", len(ev)) + ev)

corpus = []  # (file, truth midi, source)
def captured(src, dst):
    # As the trainer's wave-in records: 11,025 Hz, unsigned 8-bit, mono; peaks at -3 dB.
    run(["sox", src, "-r", "11025", "-c", "1", "-b", "8", "-e", "unsigned-integer", dst, "norm", "-3"])

for name, program in instruments.items():
    mid = os.path.join(work, f"{program}.mid")
    full = os.path.join(work, f"{program}.wav")
    midi_file(mid, program, notes)
    run(["fluidsynth", "-ni", "-g", "1.0", "-r", str(RATE), "-F", full, soundfont, mid])
    for i, key in enumerate(notes):
        raw = os.path.join(work, f"{program}-{key}-raw.wav")
        run(["sox", full, raw, "trim", str(i * (NOTE_S + GAP_S)), str(NOTE_S)])
        out = os.path.join(work, f"{program}-{key}.wav")
        captured(raw, out)
        corpus.append((out, key, name))

def hz(key):
    return 440.0 * 2 ** ((key - 69) / 12)

tones = {
    "sox sawtooth": lambda f: ["synth", str(NOTE_S), "sawtooth", f"{f:.3f}"],
    "sox pluck": lambda f: ["synth", str(NOTE_S), "pluck", f"{f:.3f}"],
    "sox sine, vibrato": lambda f: ["synth", str(NOTE_S), "sine", "6", "synth", str(NOTE_S), "sine", "fmod", f"{f:.3f}"],
}
for name, args in tones.items():
    for key in notes:
        raw = os.path.join(work, f"tone-{len(corpus)}-raw.wav")
        run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", raw] + args(hz(key)) + ["gain", "-3"])
        out = os.path.join(work, f"tone-{len(corpus)}.wav")
        captured(raw, out)
        corpus.append((out, key, name))

def stable(frames, need=6):
    """The first note in `need` frames in a row, and the frame count up to it."""
    run_note, run_len = None, 0
    for i, n in enumerate(frames):
        if n is not None and n == run_note:
            run_len += 1
        else:
            run_note, run_len = n, 1 if n is not None else 0
        if run_note is not None and run_len >= need:
            return run_note, i + 1
    return None, None

def ours(path):
    frames = []
    for line in run([scan, "--threshold", str(THRESHOLD), path]).splitlines():
        if line.startswith("#"):
            continue
        midi = int(line.split()[4])
        frames.append(midi if midi >= 0 else None)
    return frames

def aubio(path):
    frames = []
    for line in run(["aubiopitch", "-p", "yinfft", "-u", "midi", "-B", "2048", "-H", "1024", path]).splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        v = float(parts[1])
        frames.append(int(round(v)) if v > 0 else None)
    return frames

ranges = [("C2-B2", 36, 47), ("C3-B3", 48, 59), ("C4-B4", 60, 71), ("C5-C6", 72, 84)]
def blank():
    return {"n": 0, "pc": 0, "exact": 0, "octave": 0, "fifth": 0, "first": []}
stats = {who: {r[0]: blank() for r in ranges} for who in ("ours", "aubio")}

def score(s, truth, answer, first):
    s["n"] += 1
    if answer is None:
        return
    d = (answer - truth) % 12
    s["pc"] += d == 0
    s["exact"] += answer == truth
    s["octave"] += d == 0 and answer != truth
    s["fifth"] += d in (5, 7)
    s["first"].append(first)

for path, truth, source in corpus:
    r = next(r[0] for r in ranges if r[1] <= truth <= r[2])
    for who, frames in (("ours", ours(path)), ("aubio", aubio(path))):
        answer, first = stable(frames)
        score(stats[who][r], truth, answer, first)

# Processor time of each detector over one file holding the whole corpus (so start-up counts
# little), per analysed frame.
everything = os.path.join(work, "everything.wav")
run(["sox"] + [c[0] for c in corpus] + [everything])
def cpu(cmd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = run(cmd)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime), out
ours_cpu, ours_out = cpu([scan, "--threshold", str(THRESHOLD), everything])
ours_frames = sum(1 for l in ours_out.splitlines() if not l.startswith("#"))
detector_us = float(ours_out.splitlines()[-1].split()[-1])
aubio_cpu, aubio_out = cpu(["aubiopitch", "-p", "yinfft", "-u", "midi", "-B", "2048", "-H", "1024", everything])
aubio_frames = sum(1 for l in aubio_out.splitlines() if l.strip())
ours_per = ours_cpu / max(ours_frames, 1)
aubio_per = aubio_cpu / max(aubio_frames, 1)

def pct(a, n):
    return f"{100.0 * a / n:.0f}%" if n else "-"

sources = sorted({c[2] for c in corpus})
print("## Pitch detection (ear trainer microphone)")
print()
print(f"Corpus: {len(corpus)} notes{' (quick run)' if quick else ''}, "
      f"MIDI {notes[0]}..{notes[-1]}{' every third semitone' if quick else ''}, from {', '.join(sources)}; "
      "fluidsynth with FluidR3_GM, 2 s each; converted with sox to 11,025 Hz unsigned 8-bit mono as the "
      "trainer records. Both detectors are read with the trainer's rule: the answer is the first note "
      "reported in six frames in a row (none: the note counts as missed). aubio: `aubiopitch -p yinfft "
      "-B 2048 -H 1024` on the same files. Ours: `tools/pitch_scan` (the trainer's detector, buffers of "
      f"2048 or 1024 samples as the trainer records them, \"Filter\" at {THRESHOLD}).")
print()
print("| range | files | detector | pitch class | exact note | octave errors | fifth errors | buffers to first stable answer (median) |")
print("|---|---|---|---|---|---|---|---|")
for name, _, _ in ranges:
    for who, label in (("ours", "trainer"), ("aubio", "aubio yinfft")):
        s = stats[who][name]
        med = f"{statistics.median(s['first']):.0f}" if s["first"] else "-"
        print(f"| {name} | {s['n']} | {label} | {pct(s['pc'], s['n'])} | {pct(s['exact'], s['n'])} | "
              f"{s['octave']} | {s['fifth']} | {med} |")
print()
print(f"Processor time over the whole corpus as one file: trainer {ours_cpu:.2f} s for {ours_frames} buffers "
      f"({1e6 * ours_per:.0f} us a buffer, of which the detector itself {detector_us / max(ours_frames, 1):.0f} us), "
      f"aubio {aubio_cpu:.2f} s for {aubio_frames} frames ({1e6 * aubio_per:.0f} us a frame). "
      f"**CPU per buffer, trainer / aubio: {ours_per / aubio_per:.2f}** (goal: 0.10 or less).")
print()
EOF
