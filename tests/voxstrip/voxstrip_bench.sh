#!/usr/bin/env bash
# Benchmark of the vocal remover's audio work, a section of ./bench.sh's report (markdown on stdout).
# Our command line (voxstrip-cli, compiled here with -O2 from the sources: the native preset is a
# sanitizer build) against the reference tools on the same files in the same run, interleaved, best
# of three each:
#   decoding an MP3 against mpg123, voice removal against sox's `oops`, key and tempo change against
#   soundstretch, MP3 encoding against lame (each as a throughput ratio, ours / reference);
#   key-change accuracy on sines in cents, ours and soundstretch's;
#   voice-removal quality on a synthetic song: how much of the centred voice is left, and how much
#   of the side instruments stays, in dB, ours and sox `oops`.
# BENCH_QUICK=1 shortens the throughput file.
set -euo pipefail
src=${SUITE_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=("$src"/voxstrip/{work_files,tag_text,song_tags,lyrics_lines,lyrics_copy,fft,centre_remover,key_tempo,song_files,track_mixer,mp3_encoder,session_rules,session_jobs,section_mixer,window_layout}.cpp
         "$src"/media/{wav_reader,wav_writer,mp3_sniff,mp3_decoder,audio_file,rate_changer,playback}.cpp
         "$src"/common/{file_io,windows_path}.cpp "$src"/voxstrip/voxstrip_cli.cpp)
# shellcheck disable=SC2046
g++ -O2 -std=c++20 -I"$src" $(pkg-config --cflags soundtouch lame libmpg123) -o "$work/voxstrip-cli" "${sources[@]}" \
    $(pkg-config --libs soundtouch libmpg123) -lmp3lame
cli=$work/voxstrip-cli

seconds=120
[ "${BENCH_QUICK:-0}" = 1 ] && seconds=20
cd "$work"
# The song: pink noise and a chord, stereo 44.1 kHz, as WAV and as a 192 kbit/s MP3.
sox -n -r 44100 -b 16 -c 2 song.wav synth $seconds pinknoise sine 220 sine 330 vol 0.3
lame --quiet -b 192 song.wav song.mp3

ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
# best <ours command> -- <reference command>: "ours_ms reference_ms", best of 3 interleaved.
best() {
    local ours=() ref=() o r bo=999999999 br=999999999
    while [ "$1" != -- ]; do ours+=("$1"); shift; done
    shift
    ref=("$@")
    for _ in 1 2 3; do
        o=$(ms "${ours[@]}"); r=$(ms "${ref[@]}")
        ((o < bo)) && bo=$o
        ((r < br)) && br=$r
    done
    echo "$bo $br"
}
row() {  # name ours_ms ref_ms reference-name
    awk -v n="$1" -v o="$2" -v r="$3" -v rn="$4" -v s="$seconds" 'BEGIN {
        printf "| %s | %d | %d (%s) | %.2f | %.0f× |\n", n, o, r, rn, r / o, s / (o / 1000) }'
}

read -r o r < <(best "$cli" decode song.mp3 ours.wav -- mpg123 -q -w ref.wav song.mp3)
decode_row=$(row "decode MP3 to WAV" "$o" "$r" "mpg123 -w")
read -r o r < <(best "$cli" remove song.wav ours.wav -- sox song.wav ref.wav oops)
remove_row=$(row "voice removal" "$o" "$r" "sox oops")
read -r o r < <(best "$cli" soundstretch song.wav ours.wav -pitch=3 -tempo=10 -- soundstretch song.wav ref.wav -pitch=3 -tempo=10)
stretch_row=$(row "key +3 and tempo +10 %" "$o" "$r" "soundstretch")
read -r o r < <(best "$cli" encode song.wav ours.mp3 -- lame --quiet -b 128 song.wav ref.mp3)
encode_row=$(row "MP3 encoding, 128 kbit/s" "$o" "$r" "lame -b 128")

# Key accuracy: 4 s of 440 Hz changed by each key; the frequency measured from the interpolated
# upward zero crossings of the middle three seconds.
sox -n -r 44100 -b 16 -c 2 sine.wav synth 4 sine 440 vol 0.5
measure() {
    python3 - "$1" <<'PY'
import array, subprocess, sys
raw = subprocess.run(["sox", sys.argv[1], "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                     capture_output=True, check=True).stdout
s = array.array("h", raw)
rate = 44100
lo, hi = int(0.5 * rate), len(s) - int(0.5 * rate)
first = last = None
count = 0
for i in range(lo + 1, hi):
    a, b = s[i - 1], s[i]
    if a < 0 <= b:
        t = i - 1 + a / (a - b)
        first = t if first is None else first
        last = t
        count += 1
print(f"{(count - 1) * rate / (last - first):.6f}")
PY
}
key_rows=""
worst_ours=0 worst_ref=0
for n in -12 -5 -1 3 7 12; do
    "$cli" soundstretch sine.wav k_ours.wav -pitch=$n >/dev/null
    soundstretch sine.wav k_ref.wav -pitch=$n >/dev/null 2>&1
    fo=$(measure k_ours.wav); fr=$(measure k_ref.wav)
    read -r co cr < <(awk -v n=$n -v a="$fo" -v b="$fr" 'BEGIN { e = 440 * 2 ^ (n / 12);
        printf "%.3f %.3f\n", 1200 * log(a / e) / log(2), 1200 * log(b / e) / log(2) }')
    worst_ours=$(awk -v w="$worst_ours" -v c="$co" 'BEGIN { c = c < 0 ? -c : c; print (c > w ? c : w) }')
    worst_ref=$(awk -v w="$worst_ref" -v c="$cr" 'BEGIN { c = c < 0 ? -c : c; print (c > w ? c : w) }')
    key_rows+="| $n | $(awk -v n=$n 'BEGIN { printf "%.3f", 440 * 2 ^ (n / 12) }') | $fo | $co | $cr |"$'\n'
done

# Removal quality: a centred voice (330 Hz with overtones and vibrato), a guitar on the left
# (1 kHz) and an organ on the right (523 Hz). The voice left is the voice's share in each output
# channel relative to the input's; a side instrument's is its share in its own channel.
sox -n -r 44100 -b 16 -c 1 voice.wav synth 8 sine 320-340 sine 660 sine 990 vol 0.2
sox -n -r 44100 -b 16 -c 1 guitar.wav synth 8 sine 1250 vol 0.2
sox -n -r 44100 -b 16 -c 1 organ.wav synth 8 sine 523 vol 0.2
sox -M voice.wav voice.wav stereo_voice.wav
sox -M guitar.wav organ.wav sides.wav
sox -m -v 1 stereo_voice.wav -v 1 sides.wav mixed.wav
"$cli" remove mixed.wav q_ours.wav
sox mixed.wav q_ref.wav oops
quality() {
    python3 - "$1" <<'PY'
import array, math, subprocess, sys
def read(path, channels):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-"], capture_output=True, check=True).stdout
    s = array.array("h", raw)
    return [s[c::channels] for c in range(channels)]
out = read(sys.argv[1], 2)
voice, guitar, organ = (read(name, 1)[0] for name in ("voice.wav", "guitar.wav", "organ.wav"))
edge = 8192
def share(x, ref):
    n = min(len(x), len(ref)) - edge
    dot = sum(x[i] * ref[i] for i in range(edge, n))
    energy = sum(ref[i] * ref[i] for i in range(edge, n))
    return abs(dot) / energy
def db(v):
    return "-inf" if v <= 0 else f"{20 * math.log10(v):.1f}"
v = max(share(out[0], voice), share(out[1], voice))
print(db(v), db(share(out[0], guitar)), db(share(out[1], organ)), db(share(out[1], guitar)))
PY
}
read -r qv_o qg_o qo_o qx_o < <(quality q_ours.wav)
read -r qv_r qg_r qo_r qx_r < <(quality q_ref.wav)

cat <<TEXT
## Vocal remover (voxstrip)

Our command line \`voxstrip-cli\` (built here with -O2 from the sources) against the reference tools
from Debian, on the same files in the same run: a ${seconds} s stereo 44.1 kHz song (pink noise and a
chord; a 192 kbit/s MP3 of it for decoding), best of three interleaved runs each. The ratio is the
reference's time over ours (above 1: ours has the higher throughput); the speed is ours against real
time. Each time includes starting the program and reading and writing its files.

| Step | Ours (ms) | Reference (ms) | Throughput ratio | Ours, × real time |
|---|---:|---:|---:|---:|
$decode_row
$remove_row
$stretch_row
$encode_row

Voice removal is not the same work on both sides: sox's \`oops\` subtracts one channel from the
other sample by sample (each output channel is left minus right, so the result is two copies of one
difference signal); ours takes the centre out of each frequency band of 2048-frame blocks through a
fast Fourier transform and keeps each side in its own channel and the bass below 100 Hz.

### Key change accuracy on sines

4 s of 440 Hz changed by n semitones ("-pitch=n"), its frequency measured from the interpolated
zero crossings of the middle 3 s; the error against 440 × 2^(n/12) in cents, ours and
soundstretch's on the same file. Goal: within 0.5 cent.

| n | Expected (Hz) | Ours (Hz) | Ours (cents) | soundstretch (cents) |
|---:|---:|---:|---:|---:|
${key_rows%$'\n'}

Largest error: ours $worst_ours cents, soundstretch $worst_ref cents.

### Voice-removal quality

An 8 s synthetic song: a centred voice (a 320–340 Hz sweep with two overtones), a guitar at 1.25 kHz
on the left only and an organ at 523 Hz on the right only. Each figure is the amplitude of that
source in the output relative to its amplitude in the input, in dB (found by projecting the output
on the source): for the voice the larger of the two channels (lower is better), for the side
instruments their own channel (0 dB: kept whole), and the guitar's leak into the right channel
(lower is better). The voice and the instruments here share no frequency band; where they do, as in
a real song, ours keeps part of the voice in that band (with the guitar at 1 kHz, beside the voice's
third overtone at 990 Hz, the voice left rises to about -10 dB), while \`oops\` removes any centred
sound whatever else shares its band.

| Remover | Voice left (dB) | Guitar in left (dB) | Organ in right (dB) | Guitar leaking right (dB) |
|---|---:|---:|---:|---:|
| ours | $qv_o | $qg_o | $qo_o | $qx_o |
| sox \`oops\` | $qv_r | $qg_r | $qo_r | $qx_r |

TEXT
