#!/usr/bin/env bash
# Makes the alarm's three built-in sounds with sox, each a loop of a few seconds, in rising
# loudness: "soft.wav" a quiet chime, "Normal.wav" a ringing bell, "LOUD.wav" a bright beeping.
#   make_sounds.sh <output folder>
set -euo pipefail
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
fmt=(-r $rate -b 16 -c 1)

calc() { awk "BEGIN { print $1 }"; }

# A struck tone: a fundamental and two softer partials dying away over `length` seconds.
tone() { # file frequency length
    local f=$2 len=$3
    sox -n "${fmt[@]}" "$work/a.wav" synth "$len" sine "$f" fade q 0.005 "$len" "$len"
    sox -n "${fmt[@]}" "$work/b.wav" synth "$len" sine "$(calc "$f*2")" fade q 0.005 "$len" "$(calc "$len*0.9")"
    sox -n "${fmt[@]}" "$work/c.wav" synth "$len" sine "$(calc "$f*3.01")" fade q 0.003 "$len" "$(calc "$len*0.95")"
    sox -m -v 0.6 "$work/a.wav" -v 0.25 "$work/b.wav" -v 0.1 "$work/c.wav" "$1"
}
silence() { sox -n "${fmt[@]}" "$1" trim 0 "$2"; }

# soft.wav: a rising four-note chime (C, E, G, C), then a rest.
i=0
for f in 523.25 659.25 783.99 1046.50; do
    tone "$work/s$i.wav" $f 0.9
    i=$((i + 1))
done
# Overlapping notes: each starts 0.3 s after the one before.
sox "$work/s0.wav" "$work/soft_a.wav" pad 0 1.8
sox "$work/s1.wav" "$work/soft_b.wav" pad 0.3 1.5
sox "$work/s2.wav" "$work/soft_c.wav" pad 0.6 1.2
sox "$work/s3.wav" "$work/soft_d.wav" pad 0.9 0.9
sox -m "$work/soft_a.wav" "$work/soft_b.wav" "$work/soft_c.wav" "$work/soft_d.wav" "$work/soft_mix.wav"
sox "$work/soft_mix.wav" "$out/soft.wav" reverb 30 50 60 gain -n -14

# Normal.wav: a bell rung twice (two close partials beating like a real bell), then a rest.
tone "$work/bell1.wav" 880 0.7
tone "$work/bell2.wav" 887 0.7
sox -m "$work/bell1.wav" "$work/bell2.wav" "$work/bell.wav"
silence "$work/gap.wav" 0.15
silence "$work/rest.wav" 0.8
sox "$work/bell.wav" "$work/gap.wav" "$work/bell.wav" "$work/rest.wav" "$work/normal_raw.wav"
sox "$work/normal_raw.wav" "$out/Normal.wav" tremolo 12 30 gain -n -7

# LOUD.wav: four quick bright beeps on a rising pitch, twice, softened at the edges.
beeps=()
n=0
for f in 988 1175 1319 1568 988 1175 1319 1568; do
    sox -n "${fmt[@]}" "$work/beep$n.wav" synth 0.11 square $f lowpass 3500 fade q 0.005 0.11 0.02
    beeps+=("$work/beep$n.wav")
    silence "$work/bgap$n.wav" 0.06
    beeps+=("$work/bgap$n.wav")
    n=$((n + 1))
    if [ $n -eq 4 ]; then silence "$work/mid.wav" 0.25; beeps+=("$work/mid.wav"); fi
done
silence "$work/end.wav" 0.45
sox "${beeps[@]}" "$work/end.wav" "$work/loud_raw.wav"
sox "$work/loud_raw.wav" "$out/LOUD.wav" gain -n -1
