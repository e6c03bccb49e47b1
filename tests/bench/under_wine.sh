#!/usr/bin/env bash
# Runs one benchmark program under Wine for a benchmark script and passes on what it prints:
#   tests/bench/under_wine.sh <program.exe> <folder in dist/> [arguments...]
# The program runs in the same surroundings as a whole-program test (tests/wine/harness.sh: a fresh
# copy of dist/, a fresh Wine prefix, its own Xvfb display and PulseAudio null sink, everything shut
# down afterwards), with <folder> of that dist/ copy as its current folder. Needs SUITE_SOURCE and
# SUITE_BUILD_WIN (the Windows build folder whose dist/ and Wine template are used).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <program.exe> <folder in dist/> [arguments...]" >&2; exit 2; }
: "${SUITE_SOURCE:?}" "${SUITE_BUILD_WIN:?}"
[ -f "$1" ] || { echo "$1 is not built" >&2; exit 1; }
# The harness picks Wine's loader by the build's processor: read it from the program's PE header.
pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
arch=x86_64
[ "$(od -An -tx1 -j $((pe + 4)) -N2 "$1" | tr -d ' ')" = 4c01 ] && arch=i686  # IMAGE_FILE_MACHINE_I386
export BENCH_EXE BENCH_DIR=$2
BENCH_EXE=$(realpath "$1")
shift 2
export BENCH_ARGS="$*"
SUITE_BUILD=$SUITE_BUILD_WIN SUITE_ARCH=$arch \
    exec "$SUITE_SOURCE/tests/wine/harness.sh" "$SUITE_SOURCE/tests/bench/under_wine_program.sh"
