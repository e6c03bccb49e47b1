#!/usr/bin/env bash
# Runs the fuzz targets of the suite's file readers (tests/fuzz/) and writes docs/fuzzing.md.
#   ./fuzz.sh                  every target, one million runs each
#   ./fuzz.sh TARGET [RUNS]    one target (for example metronome_song), or "all"; RUNS defaults to 1000000
#   ./fuzz.sh --brief [RUNS]   every target for a short run (3000 by default) from its seeds only, as
#                              ./test.sh does; nothing is kept and docs/fuzzing.md is not written
#   ./fuzz.sh --report         only writes docs/fuzzing.md again from the last figures of each target
# The "fuzz" preset (clang-14 with libFuzzer, ASan and UBSan) is configured and built first. Inputs
# that reach new code are kept in build/fuzz/corpus/<target>/ for the next run; the seeds in
# tests/fuzz/corpus/<target>/ are only read. An input that makes a target fail is saved in
# build/fuzz/findings/<target>/: fix the reader and copy the input into the target's seeds, where
# the g++ build replays it as a ctest, and into the reader's unit tests.
# FUZZ_MAX_SECONDS=N stops each target after N seconds even short of its runs (for a busy machine;
# the report then shows the runs reached). Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")"

brief=0
report_only=0
if [ "${1:-}" = --brief ]; then
  brief=1; target=all; runs=${2:-3000}
elif [ "${1:-}" = --report ]; then
  report_only=1; target=all; runs=0
else
  target=${1:-all}; runs=${2:-1000000}
fi

all_targets() { for f in tests/fuzz/*_fuzz.cpp; do f=${f##*/}; echo "${f%_fuzz.cpp}"; done; }
if [ $report_only = 1 ]; then
  targets=""
elif [ "$target" = all ]; then
  targets=$(all_targets)
elif [ -f "tests/fuzz/${target}_fuzz.cpp" ]; then
  targets=$target
else
  echo "No fuzz target '$target'. Targets: $(all_targets | tr '\n' ' ')" >&2
  exit 2
fi

if [ $report_only = 0 ]; then
  [ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz >/dev/null
  if ! built=$(cmake --build --preset fuzz 2>&1); then
    tail -n 40 <<<"$built" >&2
    exit 1
  fi
fi

out=build/fuzz
mkdir -p "$out/results" "$out/logs"
failed=0
for t in $targets; do
  findings=$out/findings/$t
  log=$out/logs/$t.log
  mkdir -p "$findings"
  if [ $brief = 1 ]; then
    work=$(mktemp -d)
  else
    work=$out/corpus/$t
    mkdir -p "$work"
  fi
  start=$(date +%s)
  status=0
  "$out/tests/fuzz/fuzz_$t" -runs="$runs" -max_total_time="${FUZZ_MAX_SECONDS:-0}" -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  seconds=$(( $(date +%s) - start ))
  [ $brief = 1 ] && rm -rf "$work"
  # The last status line ("#<runs> ... cov: <edges> ft: <features> corp: <inputs>/<size> ...").
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  done_runs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log" | tail -n 1)
  [ -n "$done_runs" ] || done_runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  [ -n "$done_runs" ] || done_runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  corp=$(sed -nE 's/.* corp: ([^ ]+).*/\1/p' <<<"$last")
  if [ $status = 0 ]; then
    finding=none
    [ "${done_runs:-0}" -lt "$runs" ] && finding="none (stopped at the ${FUZZ_MAX_SECONDS}s limit)"
  else
    failed=1
    what=$(grep -m1 -E 'fuzz check failed|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error|ALARM' "$log" || echo "exit status $status")
    input=$(ls -t "$findings" 2>/dev/null | head -n 1)
    finding="${what//|/\\|} (input: $findings/${input:-none})"
  fi
  printf '%-24s runs %-8s %4ss  cov %-5s ft %-5s  %s\n' "$t" "${done_runs:-0}" "$seconds" "${cov:--}" "${ft:--}" "$finding"
  [ $brief = 1 ] || printf '| `%s` | %s | %s | %s | %s | %s | %s |\n' \
    "$t" "${done_runs:-0}" "$seconds" "${cov:--}" "${ft:--}" "${corp:--}" "$finding" >"$out/results/$t.row"
done

[ $brief = 1 ] && exit $failed

[ $report_only = 1 ] && [ -f "$out/results/machine" ] ||
  echo "$(date -u '+%Y-%m-%d %H:%M UTC') ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg))" >"$out/results/machine"
# docs/fuzzing.md: a row per target, from this run or, for a target not run now, from the last report
# (its first row naming the target: the findings table below names targets too).
report=docs/fuzzing.md
rows=$(for t in $(all_targets); do
  if [ -f "$out/results/$t.row" ]; then cat "$out/results/$t.row"
  elif [ -f "$report" ] && grep -q "^| \`$t\` |" "$report"; then grep -m1 "^| \`$t\` |" "$report"
  else printf '| `%s` | not run | | | | | |\n' "$t"; fi
done)
{
  echo "# Fuzzing the file readers"
  echo
  echo "Written by \`./fuzz.sh\`; last target run on $(cat "$out/results/machine")."
  echo "Each target is a libFuzzer program (clang-14, ASan and UBSan) in \`tests/fuzz/\` that calls the reader the"
  echo "programs call and checks more than \"no crash\": every format that is also written is read, written and read"
  echo "again, and must come back the same. Seeds: \`tests/fuzz/corpus/<target>/\`."
  echo
  echo "- runs: inputs tried in the last run of the target; seconds: its wall time on this shared machine."
  echo "- cov / ft: code edges and features (edge counts, comparisons) reached, as libFuzzer counts them."
  echo "- corpus: inputs kept as reaching new code / their total size."
  echo "- \"stopped at the Ns limit\": the target ran with FUZZ_MAX_SECONDS=N and reached the runs shown in that"
  echo "  time; on a shared machine the slower targets (hundreds of runs a second under ASan) cannot reach a"
  echo "  million runs each in a working session."
  echo
  echo "| target | runs | seconds | cov | ft | corpus | findings |"
  echo "|---|---|---|---|---|---|---|"
  echo "$rows"
  echo
  cat tests/fuzz/findings.md
} >"$report"
echo "Wrote $report"
exit $failed
