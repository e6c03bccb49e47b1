# Run by tempotrue_bench.sh through tests/wine/harness.sh: starts tempotrue from a fresh dist/ and
# runs the hit-resolution benchmark against it; the tool's figures go to stdout.
start_program tempotrue.exe
drv wait-window Tempotrue 90000 >/dev/null
"$WINE" "$SUITE_BUILD/tests/tempotrue/tempotrue_hits.exe" bench "$BENCH_PASSES" | tr -d '\r'
drv close Tempotrue >/dev/null
wait_exit "$PROGRAM_PID" 90
