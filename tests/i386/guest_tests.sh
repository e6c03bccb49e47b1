#!/usr/bin/env bash
# Runs inside the 32-bit guest (tests/i386/guest_init.sh starts it in the shared source tree) the
# tests listed in SUITE_I386_TESTS (a list file, relative to the tree or absolute; tests/i386/tests.txt
# when unset), in order: a line naming a
# Windows unit-test program of the i686 build (tests/.../x_tests.exe [folder of the build to run it
# in, e.g. dist]) runs it under the 32-bit Wine loader; a line naming a test script runs it through
# the usual harness; last, it checks that no test changed the build's dist/ (dist_untouched: the
# tests run on copies of it). Results go to
# build/win32/i386/ in the shared tree:
#   results.tsv      PASS|FAIL<TAB>name<TAB>seconds
#   stage-times.tsv  stage<TAB>seconds
#   logs/, screenshots/
set -u
src=$(pwd)
shared_build=$src/build/win32
out=$shared_build/i386
mkdir -p "$out/logs" "$out/screenshots"
export STAGE_TIMES=$out/stage-times.tsv
. "$src/tests/i386/stage_clock.sh"
export HOME=/root TMPDIR=/var/tmp LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin
mkdir -p "$HOME"

# The harness keeps its template prefix beside the build and locks it: that folder must be on the
# guest's own disk, so the build is seen through a folder of links with the template kept locally.
build=/var/tmp/build-win32
mkdir -p "$build"
for entry in "$shared_build"/*; do
    case $(basename "$entry") in wine-template* | screenshots | i386) continue ;; esac
    ln -sfn "$entry" "$build/$(basename "$entry")"
done
ln -sfn "$out/screenshots" "$build/screenshots"
export SUITE_BUILD=$build SUITE_SOURCE=$src SUITE_ARCH=i686

record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$out/results.tsv"; echo "suite-guest: $1 $2 ($3 s)"; }

stage_begin "Wine's first start in the guest"
WINEPREFIX=/var/tmp/units-prefix WINEDEBUG=-all /usr/lib/wine/wine wineboot -i >"$out/logs/wineboot.log" 2>&1
WINEPREFIX=/var/tmp/units-prefix /usr/lib/wine/wineserver -w
stage_end

stage_begin "tests of tests/i386/tests.txt (i686)"
list=${SUITE_I386_TESTS:-tests/i386/tests.txt}
case $list in /*) ;; *) list=$src/$list ;; esac
# What the shipped dist/ holds, to check afterwards that no test changed it.
dist_listing() { (cd "$shared_build/dist" && find . -type f -printf '%p %s %T@\n' | sort); }
dist_before=$(dist_listing)
while read -r entry folder; do
    case $entry in '' | '#'*) continue ;; esac
    name=$(basename "$entry")
    name=${name%.*}
    start=$(date +%s)
    case $entry in
    *.exe)  # a Windows unit-test program of the build, run in its own folder or the one named after it
        exe=$shared_build/$entry
        ( cd "$shared_build/${folder:-${entry%/*}}" &&
          timeout "${SUITE_I386_UNIT_TIMEOUT:-1800}" "$src/cmake/wine-run.sh" --prefix /var/tmp/units-prefix "$exe" ) \
            >"$out/logs/$name.log" 2>&1 ;;
    *)  # a whole-program test script, through the harness
        ( cd "$build" && timeout "${SUITE_I386_TEST_TIMEOUT:-2400}" "$src/tests/wine/harness.sh" "$src/$entry" ) \
            >"$out/logs/$name.log" 2>&1 ;;
    esac
    status=$?
    if [ $status -eq 0 ]; then record PASS "$name" $(($(date +%s) - start)); else record FAIL "$name" $(($(date +%s) - start)); fi
done <"$list"
if [ "$(dist_listing)" = "$dist_before" ]; then
    record PASS dist_untouched 0
else
    diff <(echo "$dist_before") <(dist_listing) >"$out/logs/dist_untouched.log"
    record FAIL dist_untouched 0
fi
stage_end
