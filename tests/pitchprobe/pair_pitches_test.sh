#!/usr/bin/env bash
# pair_pitches.sh on made-up recordings of a trial: two half-second sounds, 581 Hz then 564 Hz,
# with the gaps and strays a busy machine gives the monitor. Each case must find both pitches, in
# their order, within 1 %.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

piece() {  # piece <file> <seconds> [Hz]: a sine, or silence without a pitch
    if [ -n "${3:-}" ]; then
        sox -n -r 22050 -c 1 -b 16 -e signed -t raw "$1" synth "$2" sine "$3" vol 0.5
    else
        sox -n -r 22050 -c 1 -b 16 -e signed -t raw "$1" synth "$2" sine 1 vol 0
    fi
}
piece quiet 0.3
piece first 0.5 581
piece second 0.5 564
piece first-head 0.2 581
piece first-tail 0.3 581
piece click 0.03 300
for gap in 0.05 0.3 1.0; do piece "gap-$gap" "$gap"; done

failed=0
check() {  # check <case> <pieces...>
    local name=$1 found
    shift
    cat "$@" >trial.raw
    found=$("$here/pair_pitches.sh" trial.raw)
    if awk -v f="$found" 'BEGIN { split(f, v, " "); exit !(v[1] > 575 && v[1] < 587 && v[2] > 558 && v[2] < 570) }'; then
        echo "ok: $name: $found"
    else
        echo "FAIL: $name: found \"$found\", expected about 581 then 564"
        failed=1
    fi
}
check "sounds back to back"            quiet first second quiet
check "a short gap between them"       quiet first gap-0.05 second quiet
check "a gap of 0.3 s between them"    quiet first gap-0.3 second quiet
check "a gap of 1 s between them"      quiet first gap-1.0 second quiet
check "a late buffer within the first" quiet first-head gap-0.3 first-tail second quiet
check "a click before the trial"       click quiet first gap-0.3 second quiet

# Too little sound is not a pair.
cat quiet click quiet >nothing.raw
[ "$("$here/pair_pitches.sh" nothing.raw)" = "0 0" ] || { echo "FAIL: a click alone gave a pair"; failed=1; }
exit "$failed"
