#!/usr/bin/env bash
# The record codec's cost over a plain memcpy, a section of docs/benchmarks.md (run by ./bench.sh;
# BENCH_QUICK=1 shortens the measuring time).
set -euo pipefail
: "${SUITE_BUILD_NATIVE:?}"
program=$SUITE_BUILD_NATIVE/tests/bench/common_bench
[ -x "$program" ] || { echo "$program is not built" >&2; exit 1; }
min_time=1
[ "${BENCH_QUICK:-0}" = 1 ] && min_time=0.1
json=$(mktemp)
trap 'rm -f "$json"' EXIT
ASAN_OPTIONS=detect_leaks=0 "$program" --benchmark_min_time="$min_time" --benchmark_format=json >"$json" 2>/dev/null
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$SUITE_BUILD_NATIVE/CMakeCache.txt")
sanitize=$(sed -n 's/^SUITE_SANITIZE:[A-Z]*=//p' "$SUITE_BUILD_NATIVE/CMakeCache.txt")
cat <<TEXT
## Record decoding: field-by-field reads against memcpy

Sums the 280 little-endian 16-bit words of a 560-byte configuration image, read field by field
through the checked ByteReader, against a plain memcpy of the same bytes into an array as the
reference, measured in the same run by Google Benchmark (native build: ${build_type:-?},
sanitizers ${sanitize:-OFF}; with the sanitizers on, both sides pay for them and the ratio is the
figure to read, not the times).

TEXT
python3 - "$json" <<'PY'
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
field, ref = runs["FieldReads"], runs["MemcpyReference"]
unit = field.get("time_unit", "ns")
print("| benchmark | time per record | iterations | ratio to memcpy |")
print("|---|---:|---:|---:|")
for name, run in (("field-by-field reads", field), ("memcpy (reference)", ref)):
    print(f"| {name} | {run['real_time']:.1f} {unit} | {run['iterations']} | "
          f"{run['real_time'] / ref['real_time']:.2f} |")
PY
