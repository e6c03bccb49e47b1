#!/usr/bin/env bash
# Runs the whole-program tests (ctest label "wine") again and again while every core is kept busy,
# and reports per test how many runs passed:
#
#   tests/wine/stress.sh [runs]        (default 10 runs)
#
# The build folder is $SUITE_BUILD, else build/win64 where this machine runs no 32-bit code and
# build/win32 where it does; it must be built. The load is stress-ng (installed from Debian when
# missing), one CPU worker per core, at $STRESS_CPU_LOAD percent (default 100); without stress-ng it
# is a busy shell loop per core. The tests run $STRESS_JOBS at a time (default 3, one more than
# ctest's presets: they also load each other, more than in a normal run, and a run of the whole
# label takes about 12 minutes here instead of 17, as most of a test's time is spent waiting on a
# program). Interrupted, it ends its tests and its load, and the report holds the runs that were
# complete.
#
# $STRESS_ONLY, a ctest regular expression, narrows the runs to the tests it names (to check a mend
# of a few tests under the same load).
#
# Everything goes to <build>/stress/: run-<n>.log (ctest's output, with the output of the tests that
# failed) and report.md (the table). Exit code 0 when every test passed every run.
set -u
cd "$(dirname "$0")/../.."
root=$(pwd)

runs=${1:-10}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [runs]" >&2; exit 2; }
jobs=${STRESS_JOBS:-3}
cpu_load=${STRESS_CPU_LOAD:-100}
if [ -z "${SUITE_BUILD:-}" ]; then
    if /usr/lib/wine/wine --version >/dev/null 2>&1; then SUITE_BUILD=$root/build/win32; else SUITE_BUILD=$root/build/win64; fi
fi
[ -f "$SUITE_BUILD/CTestTestfile.cmake" ] || { echo "stress: $SUITE_BUILD is not a configured build folder" >&2; exit 2; }
out=$SUITE_BUILD/stress
mkdir -p "$out"

say() { echo "stress: $*" >&2; }

# --- the load ----------------------------------------------------------------------------------
load_pids=()
stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${load_pids[@]}"; do wait "$pid" 2>/dev/null; done
    load_pids=()
}
# ctest leaves its running tests behind when it is ended: they are ended by their ids (each
# harness then shuts down what its test started).
ctest_pid=
stop_tests() {
    [ -n "$ctest_pid" ] || return 0
    local tests
    tests=$(pgrep -P "$ctest_pid")
    kill -TERM "$ctest_pid" 2>/dev/null
    [ -n "$tests" ] && kill -TERM $tests 2>/dev/null
    wait "$ctest_pid" 2>/dev/null
    ctest_pid=
}
trap 'stop_tests; stop_load' EXIT
trap 'say "interrupted"; exit 130' INT TERM

have_stress_ng() {
    command -v stress-ng >/dev/null 2>&1 && return 0
    say "installing stress-ng"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends stress-ng \
        >/dev/null 2>&1 && command -v stress-ng >/dev/null 2>&1
}

cores=$(nproc)
start_load() {
    if have_stress_ng; then
        stress-ng --cpu "$cores" --cpu-load "$cpu_load" --quiet >/dev/null 2>&1 &
        load_pids+=($!)
        load_text="stress-ng --cpu $cores --cpu-load $cpu_load"
    else
        local core
        for ((core = 0; core < cores; core++)); do
            (while :; do :; done) &
            load_pids+=($!)
        done
        load_text="$cores busy shell loops (no stress-ng)"
    fi
}

# --- the report: written again after every run, so an interrupted stress run still leaves its table
report=$out/report.md
all_passed=1
write_report() {
    local done=$1 name
    all_passed=1
    {
        echo "# Whole-program tests under load"
        echo
        echo "$done of $runs runs of \`ctest -L wine${STRESS_ONLY:+ -R '$STRESS_ONLY'} -j $jobs\` in $SUITE_BUILD under $load_text, started $(date -u -d "@$started" '+%Y-%m-%d %H:%M UTC'), $((($(date -u +%s) - started) / 60)) min so far."
        echo
        echo "| test | passed | not passed |"
        echo "|---|---|---|"
        for name in "${tests[@]}"; do
            [ "${passed[$name]}" -eq "$done" ] || all_passed=0
            echo "| $name | ${passed[$name]}/$done | ${failures[$name]:-} |"
        done
    } >"$report"
}

# --- the runs ----------------------------------------------------------------------------------
only=()
[ -n "${STRESS_ONLY:-}" ] && only=(-R "$STRESS_ONLY")
mapfile -t tests < <(ctest --test-dir "$SUITE_BUILD" -N -L '^wine$' "${only[@]}" | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p')
[ ${#tests[@]} -gt 0 ] || { say "no whole-program tests in $SUITE_BUILD (label wine)"; exit 2; }
declare -A passed=() failures=()
for name in "${tests[@]}"; do passed[$name]=0; failures[$name]=""; done

start_load
say "${#tests[@]} tests, $runs runs, $jobs at a time, under $load_text; logs in $out"
started=$(date -u +%s)
for ((run = 1; run <= runs; run++)); do
    log=$out/run-$run.log
    run_start=$(date -u +%s)
    # In the background, so that an interruption is handled at once, not after the whole run.
    ctest --test-dir "$SUITE_BUILD" -L '^wine$' "${only[@]}" -j "$jobs" --output-on-failure >"$log" 2>&1 &
    ctest_pid=$!
    wait "$ctest_pid"
    ctest_pid=
    # "  3/21 Test  #7: name ......   Passed   12.3 sec" or "...***Failed", "***Timeout", "***Skipped".
    while read -r name verdict; do
        [ -n "${passed[$name]+set}" ] || continue
        case "$verdict" in
        Passed) passed[$name]=$((passed[$name] + 1)) ;;
        *) failures[$name]+="${failures[$name]:+, }run $run: $verdict" ;;
        esac
    done < <(sed -n 's/^ *[0-9]*\/[0-9]* *Test *#[0-9]*: \([^ ]*\) [ .]*\(\*\*\*\)\{0,1\}\([A-Za-z]*\).*/\1 \3/p' "$log")
    say "run $run of $runs took $(($(date -u +%s) - run_start)) s: $(grep -m1 'tests passed' "$log")"
    write_report "$run"
done
stop_load
cat "$report"
[ "$all_passed" -eq 1 ]

