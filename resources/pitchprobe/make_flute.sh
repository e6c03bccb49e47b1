#!/usr/bin/env bash
# Makes the pitch test's shipped sound, "flute.WAV": a soft flute-like A4 (440 Hz) of 1.2 s,
# a fundamental with weak even and odd partials and a little breath noise, no vibrato, with a
# quick attack and a gentle release, 22050 Hz 16-bit mono.
#   make_flute.sh <output file>
set -euo pipefail
out=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fmt=(-r 22050 -b 16 -c 1)
len=1.2
sox -n "${fmt[@]}" "$work/f1.wav" synth $len sine 440
sox -n "${fmt[@]}" "$work/f2.wav" synth $len sine 880
sox -n "${fmt[@]}" "$work/f3.wav" synth $len sine 1320
sox -n "${fmt[@]}" "$work/breath.wav" synth $len pinknoise highpass 1500 lowpass 5000
sox -m -v 0.62 "$work/f1.wav" -v 0.18 "$work/f2.wav" -v 0.07 "$work/f3.wav" -v 0.03 "$work/breath.wav" \
    "${fmt[@]}" "$out" fade q 0.06 $len 0.35
