#!/usr/bin/env bash
# Hit resolution of tempotrue under Wine: how finely the program times a hit, as a user's key
# reaches it.
#
# tempotrue_hits.exe posts key hits to the running program at known times (the performance
# counter, read just before and just after each post) with intervals swept in quarter milliseconds across the early edge of the target (at
# tempo 80, an interval of 706 ms or more lands on the green lamp, 705 ms or less on the yellow one)
# and reads which lamp the program lit. Side by side, a reference window in the poster's own process
# receives the same posted keys and times them the plain way (timeGetTime when it handles them).
# The figure is the width of the zone of intervals where a timer's verdict is mixed: from the
# shortest interval it put on target to the longest it called early. A timer of 1 ms resolution
# with no delivery jitter mixes only intervals within 1 ms of the edge. A third row shows what the
# messages' own times (GetMessageTime, stamped when posted) give, which tempotrue uses where that
# clock ticks every millisecond (tempotrue/hit_clock.h).
#
# Prints a markdown section (## ...) on stdout, as ./bench.sh collects. Environment: SUITE_SOURCE,
# SUITE_BUILD_WIN (a Windows build with dist/, tools/ and tests/tempotrue/tempotrue_hits.exe;
# default build/win64), BENCH_QUICK=1 for one sweep instead of three.
set -euo pipefail
source_dir=${SUITE_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
build=${SUITE_BUILD_WIN:-$source_dir/build/win64}
passes=3
[ "${BENCH_QUICK:-0}" = 1 ] && passes=1

echo "## Tempotrue: hit resolution under Wine"
echo
arch=$(sed -n 's/^CMAKE_SYSTEM_PROCESSOR:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/tests/tempotrue/tempotrue_hits.exe" ] || [ ! -f "$build/dist/tempotrue.exe" ]; then
    echo "Not measured: $build has no tempotrue.exe or tests/tempotrue/tempotrue_hits.exe (build it first)."
    exit 0
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if ! BENCH_PASSES=$passes SUITE_BUILD=$build SUITE_SOURCE=$source_dir SUITE_ARCH=${arch:-x86_64} \
    "$source_dir/tests/wine/harness.sh" "$source_dir/tests/tempotrue/tempotrue_bench_run.sh" >"$out" 2>/dev/null ||
    ! grep -q '^trials ' "$out"; then
    echo "Not measured: the benchmark run under Wine failed (run tests/tempotrue/tempotrue_bench.sh to see why)."
    exit 0
fi
field() { sed -n "s/^$1 //p" "$out"; }
read -r program_on program_early program_wrong <<<"$(field program_zone)"
read -r reference_on reference_early reference_wrong <<<"$(field reference_zone)"
read -r post_on post_early post_wrong <<<"$(field post_time_zone)"
read -r reference_mean reference_max <<<"$(field reference_error)"
trials=$(field trials) left_out=$(field left_out) edge=$(field edge) period=$(field period) tempo=$(field tempo)
agree=$(field agree) other=$(field other_lamps)
# Width of the mixed zone; 0 when every verdict sits on the right side of the edge.
width() { awk -v on="$1" -v early="$2" 'BEGIN { w = early - on; if (w < 0) w = 0; printf "%.2f", w }'; }
program_width=$(width "$program_on" "$program_early")
reference_width=$(width "$reference_on" "$reference_early")
post_width=$(width "$post_on" "$post_early")
ratio=$(awk -v p="$program_width" -v r="$reference_width" 'BEGIN { if (r > 0) printf "%.2f", p / r; else print "n/a" }')
verdict=$(awk -v p="$program_width" 'BEGIN { print (p <= 1.0 ? "meets" : "misses") }')

echo "Tempo $tempo (period $period ms): hits posted at intervals from $(awk -v e="$edge" 'BEGIN{printf "%.2f", e-4.5}') to"
echo "$(awk -v e="$edge" 'BEGIN{printf "%.2f", e+3.5}') ms around the target's early edge ($edge ms), $passes sweep(s); $trials measured,"
read -r median_uncertainty largest_uncertainty <<<"$(field uncertainty)"
echo "$left_out left out because the poster was held up while posting (the two posts of an interval took"
echo "more than 1 ms together; median $median_uncertainty ms, largest $largest_uncertainty ms)."
echo
echo "| timer | shortest interval on target | longest interval called early | mixed zone (ms) | verdicts off by more than 1 ms |"
echo "|---|---|---|---|---|"
echo "| tempotrue (its lamps) | $program_on | $program_early | $program_width | $program_wrong of $trials |"
echo "| reference (same posts, timeGetTime in the poster) | $reference_on | $reference_early | $reference_width | $reference_wrong of $trials |"
echo "| the posted messages' own times (GetMessageTime in the poster) | $post_on | $post_early | $post_width | $post_wrong of $trials |"
echo
echo "- Resolution of a hit's time in tempotrue: **$program_width ms** mixed zone, $verdict the 1 ms goal;"
echo "  ratio to the reference: $ratio."
echo "- Verdicts equal to the reference's: $agree of $trials (lamps other than 7 and 8: $other)."
echo "- Reference timer against the posted intervals: mean error $reference_mean ms, largest $reference_max ms."
