#!/usr/bin/env bash
# Runs every benchmark of the suite and writes its figures to docs/benchmarks.md:
#   ./bench.sh            each benchmark at full length (the timing ones take about 20 minutes)
#   ./bench.sh --quick    shorter runs, to see that everything works
#
# Builds what is missing (the native preset, and the Windows preset that runs here: win32 where
# the kernel runs 32-bit code, else win64), then runs every tests/<folder>/<name>_bench.sh in sorted
# order with SUITE_SOURCE, SUITE_BUILD_NATIVE and SUITE_BUILD_WIN set (and BENCH_QUICK=1 for
# --quick). Each script prints one markdown section, starting with a "## " heading, on its standard
# output; a script that fails gets a section that says so and why, and the others still run. The
# sections go under a short header (date, machine) into docs/benchmarks.md, which is replaced only
# once it is complete. Exits non-zero when a build or a benchmark failed.
set -uo pipefail
cd "$(dirname "$0")"
root=$(pwd)

quick=0
case "${1:-}" in
--quick) quick=1 ;;
"") ;;
*)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

say() { printf '== %s\n' "$*" >&2; }

# Wine's loader for 32-bit programs is a 32-bit binary: where the kernel runs none, the Windows
# programs are measured in the 64-bit build.
runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }
win_preset=win64
runs_32bit && win_preset=win32

failed=0
build_preset() {
    local preset=$1
    say "Building $preset (what is missing)"
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset" >&2 || return 1
    fi
    cmake --build --preset "$preset" >&2
}
for preset in native "$win_preset"; do
    build_preset "$preset" || {
        say "the $preset build failed; its benchmarks will say so"
        failed=1
    }
done

export SUITE_SOURCE=$root SUITE_BUILD_NATIVE=$root/build/native SUITE_BUILD_WIN=$root/build/$win_preset
if [ "$quick" = 1 ]; then export BENCH_QUICK=1; else unset BENCH_QUICK; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sections=$work/sections.md
: >"$sections"

# A section for a script that failed: its name, its exit status and the end of what it said.
failure_section() {
    local name=$1 status=$2 errors=$3
    printf '## %s: failed\n\n' "$name"
    printf 'The benchmark script `%s` failed (exit status %s) and wrote no figures.' "$name" "$status"
    if [ -s "$errors" ]; then
        printf ' The end of what it said:\n\n```\n'
        tail -n 15 "$errors"
        printf '```\n'
    else
        printf '\n'
    fi
}

mapfile -t scripts < <(LC_ALL=C ls tests/*/*_bench.sh 2>/dev/null | LC_ALL=C sort)
[ ${#scripts[@]} -gt 0 ] || say "no benchmark scripts found"
for script in "${scripts[@]}"; do
    say "Running $script"
    out=$work/out.md
    errors=$work/errors.txt
    bash "$script" >"$out" 2>"$errors"
    status=$?
    if [ "$status" -eq 0 ] && grep -q '^## ' "$out"; then
        cat "$out" >>"$sections"
    else
        [ "$status" -eq 0 ] && { echo "it printed no section (no \"## \" heading)" >>"$errors"; status=1; }
        failure_section "$script" "$status" "$errors" >>"$sections"
        say "$script failed (exit status $status):"
        tail -n 5 "$errors" >&2
        failed=1
    fi
    printf '\n' >>"$sections"
done

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
mkdir -p docs
{
    printf '# Benchmarks\n\n'
    printf 'Written by `./bench.sh%s` on %s.\n' "$([ "$quick" = 1 ] && echo ' --quick')" "$(date -u '+%Y-%m-%d %H:%M UTC')"
    printf 'Machine: %s cores (nproc), %s, kernel %s.' "$(nproc)" "${cpu:-unknown CPU}" "$(uname -r)"
    [ "$quick" = 1 ] && printf ' Quick mode: every benchmark ran shortened.'
    printf '\n\nEach section compares its subject with a reference measured in the same run.\n\n'
    cat "$sections"
} >docs/.benchmarks.md.new
mv docs/.benchmarks.md.new docs/benchmarks.md
say "Wrote docs/benchmarks.md"
exit "$failed"
