#!/usr/bin/env bash
# Benchmark of the media layer, a section of ./bench.sh's report (markdown on stdout):
#  1. the pitch interval the pitch test really plays between the two sounds of a trial, at each
#     ladder step: the shipped flute sound rendered by our pipeline at rate1 and rate2, each
#     measured by aubiopitch, against 1200·log2(rate2/rate1) cents;
#  2. the rate changer's throughput as a ratio to sox's `speed` effect on the same file, both run
#     side by side here (sox also resamples back to the file's rate, as ours does).
# Our render tool is compiled here with -O2 from the sources (the native preset is a sanitizer
# build and would measure the sanitizers). BENCH_QUICK=1 shortens the throughput file.
set -euo pipefail
src=${SUITE_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -O2 -std=c++20 -I"$src" -o "$work/media_render" "$src/tests/media/media_render.cpp" \
    "$src/media/playback.cpp" "$src/media/rate_changer.cpp" "$src/media/wav_reader.cpp" "$src/common/file_io.cpp"

# The shipped sound, made by its own generator.
"$src/resources/pitchprobe/make_flute.sh" "$work/flute.wav"

median_pitch() {
    aubiopitch -i "$1" -p yinfft 2>/dev/null | awk '$1 > 0.1 && $1 < 0.9 && $2 > 100 { print $2 }' | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.4f", v[int((NR + 1) / 2)] }'
}

echo "## Media layer"
echo
echo "### Pitch interval of a trial, by ladder step"
echo
echo "Each trial's two sounds are the shipped \"flute.WAV\" rendered by our pipeline at rate1 and"
echo "rate2 = rate1 + step (rate1 = 1.10, a typical first rate); aubiopitch (yinfft) measures each"
echo "render's median pitch. Expected interval: 1200·log2(rate2/rate1) cents."
echo
echo "| Level | Step | Expected (cents) | Measured (cents) | Error (cents) |"
echo "|---|---|---|---|---|"
rate1=1.10
worst=0
names=("Excellent" "Very Good" "Good" "Average" "Not Too Bad" "Not Too Good" "Quite Bad")
steps=(0.012 0.016 0.02 0.03 0.06 0.12 0.2)
"$work/media_render" "$work/flute.wav" $rate1 "$work/r1.wav"
p1=$(median_pitch "$work/r1.wav")
for i in "${!steps[@]}"; do
    step=${steps[$i]}
    rate2=$(awk -v a=$rate1 -v s="$step" 'BEGIN { printf "%.4f", a + s + 0.1 * 0.01 }')  # the step grows by |x|/100 above rate 1
    "$work/media_render" "$work/flute.wav" "$rate2" "$work/r2.wav"
    p2=$(median_pitch "$work/r2.wav")
    read -r expected measured error < <(awk -v a=$rate1 -v b="$rate2" -v p="$p1" -v q="$p2" 'BEGIN {
        e = 1200 * log(b / a) / log(2); m = 1200 * log(q / p) / log(2); printf "%.2f %.2f %.2f\n", e, m, m - e }')
    worst=$(awk -v w="$worst" -v e="$error" 'BEGIN { e = e < 0 ? -e : e; print (e > w ? e : w) }')
    echo "| ${names[$i]} | $step | $expected | $measured | $error |"
done
echo
echo "Largest error: $worst cents (first sound measured at $p1 Hz; the recorded note is 440 Hz × $rate1)."
echo

echo "### Rate changer throughput against sox"
echo
seconds=120
[ "${BENCH_QUICK:-0}" = 1 ] && seconds=20
sox -n -r 44100 -b 16 -c 2 "$work/song.wav" synth $seconds pinknoise vol 0.3
runs=3
ours_ms() {
    local start end
    start=$(date +%s%N)
    "$work/media_render" "$work/song.wav" 1.2 "$work/ours.wav"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
sox_ms() {
    local start end
    start=$(date +%s%N)
    sox "$work/song.wav" "$work/sox.wav" speed 1.2
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
best_ours=999999999 best_sox=999999999
for ((r = 0; r < runs; r++)); do  # interleaved, best of each, so both see the same machine load
    o=$(ours_ms); s=$(sox_ms)
    ((o < best_ours)) && best_ours=$o
    ((s < best_sox)) && best_sox=$s
done
ratio=$(awk -v o=$best_ours -v s=$best_sox 'BEGIN { printf "%.2f", o / s }')
rate=$(awk -v o=$best_ours -v n=$seconds 'BEGIN { printf "%.0f", n / (o / 1000) }')
echo "A ${seconds} s stereo 44.1 kHz file changed to rate 1.2, best of $runs interleaved runs each."
echo
echo "| Tool | Time (ms) | Ratio to sox |"
echo "|---|---|---|"
echo "| our rate changer (32-tap windowed sinc) | $best_ours | $ratio |"
echo "| sox \`speed 1.2\` | $best_sox | 1.00 |"
echo
echo "Ours runs at ${rate}× real time. Both lengths: ours $(soxi -s "$work/ours.wav") frames, sox $(soxi -s "$work/sox.wav") frames (expected $((seconds * 44100 * 10 / 12)))."
