#!/usr/bin/env bash
# Checks that the harness shuts down everything a test started and removes its scratch folder, both
# when the script fails and when the harness itself is killed the way ctest stops a test that runs out
# of time (SIGKILL to its process group, which no trap sees). Run by ctest with the harness's
# environment (SUITE_BUILD, SUITE_SOURCE, SUITE_ARCH).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
harness=$here/harness.sh
fixture=$here/selftest/stranded_probe.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
failures=0

check() {
    if eval "$2"; then
        echo "ok: $1"
    else
        echo "FAIL: $1"
        failures=$((failures + 1))
    fi
}
leftovers() { grep -lzxF "HARNESS_WORK=$1" /proc/[0-9]*/environ 2>/dev/null; }
scratch_of() { sed -n 's/.*scratch folder \(.*\))$/\1/p' "$1" | head -n 1; }
gone() { [ -n "$1" ] && [ ! -e "$1" ] && [ -z "$(leftovers "$1")" ]; }

# 1. The script fails: the harness reports where, keeps a picture of the screen, and cleans up.
STRANDED_MODE=fail "$harness" "$fixture" >"$logs/fail.log" 2>&1
status=$?
work=$(scratch_of "$logs/fail.log")
check "a failing script makes the harness fail" '[ "$status" -ne 0 ]'
check "the failure names the command and the script line" \
    'grep -q "FAIL: stranded_probe.sh line 9 failed with status 1: \*) drv text" "$logs/fail.log"'
check "the driver says what it did not find" 'grep -q "no control with id 4242" "$logs/fail.log"'
check "the screen at the failure is kept" '[ -s "$SUITE_BUILD/screenshots/stranded_probe-FAILED-screen.png" ]'
check "no process of the failed test is left, its scratch folder is gone" 'gone "$work"'

# 2. The harness is killed with its whole process group while the program runs.
STRANDED_MODE=hang setsid "$harness" "$fixture" >"$logs/kill.log" 2>&1 &
group=$!
for ((tries = 600; tries > 0; tries--)); do
    grep -q "stranded: the probe is up" "$logs/kill.log" && break
    sleep 0.1
done
work=$(scratch_of "$logs/kill.log")
check "the hanging test started the probe" 'grep -q "stranded: the probe is up" "$logs/kill.log"'
check "its processes are running" '[ -n "$(leftovers "$work")" ]'
kill -KILL -- "-$group"
for ((tries = 150; tries > 0; tries--)); do
    gone "$work" && break
    sleep 0.1
done
check "after SIGKILL the watchdog shut everything down and removed the scratch folder" 'gone "$work"'

if [ "$failures" -ne 0 ]; then
    echo "--- harness output of the failing script:"; cat "$logs/fail.log"
    echo "--- harness output of the killed test:"; cat "$logs/kill.log"
    exit 1
fi
