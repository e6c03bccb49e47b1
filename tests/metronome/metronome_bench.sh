#!/usr/bin/env bash
# Beat timing of the metronome under Wine, a section of docs/benchmarks.md (run by ./bench.sh;
# BENCH_QUICK=1 shortens each run from 60 s to 10 s).
set -euo pipefail
: "${SUITE_SOURCE:?}" "${SUITE_BUILD_WIN:?}"
seconds=60
[ "${BENCH_QUICK:-0}" = 1 ] && seconds=10
build=$(basename "$SUITE_BUILD_WIN")
table=$("$SUITE_SOURCE/tests/bench/under_wine.sh" "$SUITE_BUILD_WIN/tests/metronome/metronome_bench.exe" Metronome "$seconds")
cat <<TEXT
## Beat timing of the metronome (engine and tickdll, under Wine)

The metronome's engine drives tickdll's clock, periodic (as after a start, a release of the dial or
a settings change) and chained (the dial held), for $seconds s at each tempo, in the $build build
under $(/usr/lib/wine/wine64 --version 2>/dev/null || echo Wine). Beside it, in the same process
and at the same time, the reference: a plain periodic multimedia timer at the clock's
whole-millisecond tick period, sounding every sub-ticks-per-beat ticks, which is what the metronome
plays on such a timer alone. Every beat is timed by the multimedia clock (milliseconds) when its
message was posted; its error is its distance from the schedule its first beat set (first + k x
60000 / tempo), so the errors include the 1 ms resolution of the clock. The drift is the trend of
the errors carried to 60 s (negative: ahead of the tempo). The ratios are clock / reference (below
1: the clock keeps time better). Other builds ran on the machine meanwhile.

$table
TEXT
