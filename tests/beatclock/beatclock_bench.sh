#!/usr/bin/env bash
# Beat timing of the drill clock AUDLL under Wine, a section of docs/benchmarks.md (run by
# ./bench.sh; BENCH_QUICK=1 shortens each run from 60 s to 10 s).
set -euo pipefail
: "${SUITE_SOURCE:?}" "${SUITE_BUILD_WIN:?}"
seconds=60
[ "${BENCH_QUICK:-0}" = 1 ] && seconds=10
build=$(basename "$SUITE_BUILD_WIN")
table=$("$SUITE_SOURCE/tests/bench/under_wine.sh" "$SUITE_BUILD_WIN/tests/beatclock/beatclock_bench.exe" . "$seconds")
cat <<TEXT
## Beat timing of the drill clock (AUDLL, under Wine)

AUDLL plays a rhythm pattern of one note in a one-beat bar, handed back after every end, so a note
starts every second beat; it runs for $seconds s at each tempo on the periodic timer the ear
trainer arms (5000 / tempo ms, twelve ticks a beat), in the $build build under
$(/usr/lib/wine/wine64 --version 2>/dev/null || echo Wine). Beside it, at the same time, the
reference: a plain periodic multimedia timer of the same period posting every 24 ticks. Notes are
timed by the multimedia clock when their message was posted; the error, drift and ratios are as
in the metronome's table. The block the trainer shares with AUDLL carries no tempo, only the
period it armed, so this clock keeps the whole-millisecond period and its drift is that of the
reference.

$table
TEXT
