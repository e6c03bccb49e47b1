# Sourced by tests/wine/harness.sh for tests/bench/under_wine.sh: runs $BENCH_EXE with $BENCH_ARGS
# in the folder $BENCH_DIR of the fresh dist/ copy, its output on the harness's standard output.
cd "$BENCH_DIR"
# shellcheck disable=SC2086 # the arguments are plain words (seconds, filters)
"$WINE" "$BENCH_EXE" $BENCH_ARGS
