#!/usr/bin/env bash
# The shipped 32-bit programs, run: the Windows unit tests and the whole-program tests of
# tests/i386/tests.txt against build/win32/, inside a 32-bit Debian 12 guest under QEMU.
#   tests/i386/run.sh          (./test.sh --i386 builds the win32 preset, then calls this)
#   SUITE_I386_TESTS=F tests/i386/run.sh
#                              runs the tests listed in F (a path in the tree, format of
#                              tests/i386/tests.txt) instead of the whole list
# The guest is built once into $SUITE_I386_CACHE (tests/i386/make_guest.sh) and booted from a
# snapshot, so each run starts from the same system. The source tree reaches it as a shared folder
# at the same path; results come back in build/win32/i386/ (results.tsv, logs/, screenshots/,
# console.log). Prints how long each stage took; exits non-zero when a test failed or none ran.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$root/tests/i386
cache=${SUITE_I386_CACHE:-/var/cache/aurelon-suite/i386}
out=$root/build/win32/i386
[ -f "$root/build/win32/dist/aurelon30.exe" ] || { echo "build the win32 preset first" >&2; exit 2; }

rm -rf "$out"
mkdir -p "$out"
export STAGE_TIMES=$out/host-stage-times.tsv
. "$here/stage_clock.sh"

stage_begin "the guest system (built once)"
"$here/make_guest.sh"
stage_end

# The guest's first process comes from this tree, so a change to it needs no new guest.
debugfs -w -R "rm /usr/sbin/suite-guest-init" "$cache/guest.ext4" >/dev/null 2>&1 || true
debugfs -w -R "write $here/guest_init.sh /usr/sbin/suite-guest-init" "$cache/guest.ext4" >/dev/null 2>&1
debugfs -w -R "set_inode_field /usr/sbin/suite-guest-init mode 0100755" "$cache/guest.ext4" >/dev/null 2>&1

stage_begin "the guest's run: boot, tests, power off"
status=0
timeout "${SUITE_I386_RUN_TIMEOUT:-14400}" "$here/boot_guest.sh" "$cache/guest.ext4" --share "$root" \
    suite_stage=tests "suite_src=$root" ${SUITE_I386_TESTS:+"suite_tests=$SUITE_I386_TESTS"} >"$out/console.log" 2>&1 || status=$?
stage_end
[ "$status" -eq 0 ] || echo "the guest did not end by itself (status $status): see $out/console.log"

echo
echo "== stage times (seconds)"
cat "$out/host-stage-times.tsv" "$out/stage-times.tsv" 2>/dev/null
echo
echo "== results (i686 build in the 32-bit guest)"
if [ ! -s "$out/results.tsv" ]; then
    echo "no test ran: see $out/console.log"
    tail -n 30 "$out/console.log"
    exit 1
fi
column -t -s $'\t' "$out/results.tsv"
if grep -q '^FAIL' "$out/results.tsv"; then
    echo "failed: logs in $out/logs/"
    exit 1
fi
[ "$status" -eq 0 ]
