#!/usr/bin/env bash
# Runs one whole-program test script under Wine:   tests/wine/harness.sh <script>
#
# ctest calls it through suite_wine_test (cmake/Suite.cmake) with SUITE_BUILD, SUITE_SOURCE and
# SUITE_ARCH set and the build folder as current folder; SUITE_TEST_NAME, when set, names the test
# (its scratch folder, screenshots) instead of the script's file name. For the script it makes
#   - a scratch folder that holds all of the test's state and is removed afterwards;
#   - a fresh copy of $SUITE_BUILD/dist ($DIST, the script's current folder);
#   - a fresh Wine prefix, copied from a template made once per build folder
#     ($SUITE_BUILD/wine-template, with the settings of prefix-settings.reg);
#   - its own Xvfb display and its own PulseAudio daemon with a null sink;
# then runs the script with `bash -eu` after lib.sh (the functions scripts use; see its header).
# Screenshots are kept in $SUITE_BUILD/screenshots/. When the script fails, the harness says so,
# saves a picture of the whole screen there, and shows the end of the programs' output.
#
# Everything the test starts carries HARNESS_WORK=<scratch folder> in its environment. When the
# script ends, fails or is interrupted, the EXIT trap shuts it all down by process id: the recorded
# programs and services, every Wine process of the prefix (wineserver -k), then any process still
# carrying the marker. ctest stops a test that runs out of time with SIGKILL, which no trap sees, so a
# watchdog in a session of its own waits for the harness to go and then does the same. Should both
# be killed, the next test's harness clears the scratch folder they left.
#
# Exit code: the script's (non-zero when it failed); 2 when the test could not be set up. A script
# that cannot check anything where it runs (the clock too near midnight) says why and exits 77,
# which ctest reports as skipped (suite_wine_test sets SKIP_RETURN_CODE).
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

say() { echo "harness: $*" >&2; }

# Process ids of everything still carrying the test's marker.
marked_processes() {
    grep -lzxF "HARNESS_WORK=$1" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p'
}

# Shuts down everything the test in scratch folder $1 started, then removes the folder.
cleanup() {
    local work=$1 pid rest tries left
    [ -d "$work" ] || return 0
    if [ -d "$work/prefix" ]; then
        WINEPREFIX="$work/prefix" timeout 10 /usr/lib/wine/wineserver -k >/dev/null 2>&1
    fi
    if [ -f "$work/pids" ]; then
        while read -r pid rest; do
            kill -TERM "$pid" 2>/dev/null
        done <"$work/pids"
    fi
    for ((tries = 30; tries > 0; tries--)); do
        left=$(marked_processes "$work")
        [ -z "$left" ] && break
        [ "$tries" -eq 20 ] && kill -TERM $left 2>/dev/null
        sleep 0.1
    done
    left=$(marked_processes "$work")
    [ -n "$left" ] && kill -KILL $left 2>/dev/null
    # A process still ending may write a last file (a Wine prefix's registry) while the folder goes.
    for ((tries = 5; tries > 0; tries--)); do
        rm -rf "$work" 2>/dev/null
        [ -e "$work" ] || break
        sleep 0.5
    done
}

# Internal modes: the watchdog, and a cleanup on demand.
case "${1:-}" in
--watch)
    tail --pid="$2" -s 0.5 -f /dev/null 2>/dev/null
    cleanup "$3"
    exit 0
    ;;
--cleanup)
    cleanup "$2"
    exit 0
    ;;
esac

[ $# -eq 1 ] || { echo "usage: $0 <test-script>" >&2; exit 2; }
[ -f "$1" ] || { say "no test script $1"; exit 2; }
: "${SUITE_BUILD:?set SUITE_BUILD to the build folder}" "${SUITE_SOURCE:?set SUITE_SOURCE to the source folder}"
SUITE_ARCH=${SUITE_ARCH:-x86_64}
HARNESS_SCRIPT=$(realpath "$1")
TEST_NAME=${SUITE_TEST_NAME:-$(basename "$HARNESS_SCRIPT" .sh)}
case "$SUITE_ARCH" in
i?86 | x86) WINE=/usr/lib/wine/wine ;;
*) WINE=/usr/lib/wine/wine64 ;;
esac
WINESERVER=/usr/lib/wine/wineserver
SHOTS=$SUITE_BUILD/screenshots
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8

[ -f "$SUITE_BUILD/tools/windriver/windriver.exe" ] ||
    { say "no driver at $SUITE_BUILD/tools/windriver/windriver.exe: build the tools first"; exit 2; }

# Scratch folders whose harness is gone without cleaning up (killed along with its watchdog): their
# processes and files go now.
for stale in "${TMPDIR:-/tmp}"/wine-test-*.*/harness.pid; do
    [ -f "$stale" ] || continue
    owner=$(cat "$stale" 2>/dev/null)
    tr '\0' ' ' <"/proc/$owner/cmdline" 2>/dev/null | grep -q 'harness[.]sh' && continue
    cleanup "$(dirname "$stale")"
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/wine-test-$TEST_NAME.XXXXXX")
echo "$$" >"$WORK/harness.pid"
setsid "$here/harness.sh" --watch "$$" "$WORK" </dev/null >/dev/null 2>&1 &
watchdog=$!
script_pid=

finish() {
    local status=$?
    trap - EXIT INT TERM
    [ -n "$script_pid" ] && kill -TERM "$script_pid" 2>/dev/null
    cleanup "$WORK"
    kill "$watchdog" 2>/dev/null
    exit "$status"
}
trap finish EXIT
trap 'say "interrupted"; exit 130' INT
trap 'say "terminated"; exit 143' TERM

# Starts a service in the background with the test's marker and records its id.
start_service() {
    local name=$1 log=$2
    shift 2
    HARNESS_WORK=$WORK "$@" >"$log" 2>&1 &
    echo "$! service $name" >>"$WORK/pids"
}

setup_failed() {
    say "cannot set up the test: $1"
    [ -n "${2:-}" ] && [ -s "$2" ] && { say "from $2:"; tail -n 20 "$2" >&2; }
    exit 2
}

start_display() {
    # -displayfd: the server picks a free display number and writes it once it accepts clients.
    HARNESS_WORK=$WORK Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    echo "$! service Xvfb" >>"$WORK/pids"
    local tries
    for ((tries = 100; tries > 0; tries--)); do
        grep -q '^[0-9][0-9]*$' "$WORK/display" 2>/dev/null && break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$WORK/display" 2>/dev/null || setup_failed "Xvfb did not start" "$WORK/xvfb.log"
    export DISPLAY=":$(cat "$WORK/display")"
}

start_sound() {
    mkdir -p -m 700 "$WORK/run" "$WORK/run/pulse" "$WORK/home"
    export XDG_RUNTIME_DIR=$WORK/run PULSE_RUNTIME_PATH=$WORK/run/pulse
    export PULSE_SERVER=unix:$WORK/run/pulse/native
    start_service pulseaudio "$WORK/pulse.log" env HOME="$WORK/home" pulseaudio --daemonize=no \
        --use-pid-file=no --exit-idle-time=-1 --disallow-exit -n --log-target=stderr \
        --load="module-null-sink sink_name=out" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$WORK/run/pulse/native"
    local tries
    for ((tries = 100; tries > 0; tries--)); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink out >/dev/null 2>&1 && pactl set-default-source out.monitor >/dev/null 2>&1 ||
        setup_failed "PulseAudio did not start" "$WORK/pulse.log"
}

# The template prefix: made once per build folder (and again when Wine changes), under a lock so
# that parallel tests make it once.
ensure_template() {
    local template=$SUITE_BUILD/wine-template version
    version=$("$WINE" --version 2>/dev/null)
    [ "$(cat "$template/.harness-template" 2>/dev/null)" = "$version" ] && return 0
    exec 9>"$template.lock"
    flock -w 300 9 || setup_failed "timed out waiting for another test to make $template"
    if [ "$(cat "$template/.harness-template" 2>/dev/null)" != "$version" ]; then
        say "making the template Wine prefix $template (once per build folder)"
        rm -rf "$template.new" "$template"
        HARNESS_WORK=$WORK WINEPREFIX=$template.new "$WINE" wineboot -i 9>&- >"$WORK/template.log" 2>&1 ||
            setup_failed "wineboot failed" "$WORK/template.log"
        HARNESS_WORK=$WORK WINEPREFIX=$template.new "$WINE" regedit /S "$here/prefix-settings.reg" \
            9>&- >>"$WORK/template.log" 2>&1 || setup_failed "regedit failed" "$WORK/template.log"
        HARNESS_WORK=$WORK WINEPREFIX=$template.new timeout 60 "$WINESERVER" -w 9>&-
        echo "$version" >"$template.new/.harness-template"
        mv "$template.new" "$template"
    fi
    exec 9>&-
}

start_display
start_sound
ensure_template
cp -a "$SUITE_BUILD/wine-template" "$WORK/prefix" || setup_failed "cannot copy the template prefix"
mkdir -p "$SHOTS"
if [ -d "$SUITE_BUILD/dist" ]; then
    # -H: a build folder may hold dist/ as a link (the 32-bit guest's does); the test gets a copy of
    # the files, never the link, so it cannot change the build's own dist/.
    cp -a -H "$SUITE_BUILD/dist" "$WORK/dist" || setup_failed "cannot copy $SUITE_BUILD/dist"
else
    say "note: $SUITE_BUILD/dist does not exist; the test starts in an empty folder"
    mkdir -p "$WORK/dist"
fi
: >"$WORK/programs.log"

export DIST=$WORK/dist WINEPREFIX=$WORK/prefix SHOTS WINE TEST_NAME HARNESS_SCRIPT
export SUITE_BUILD SUITE_SOURCE SUITE_ARCH HARNESS_LIB=$here/lib.sh
say "running $TEST_NAME (display $DISPLAY, scratch folder $WORK)"
(cd "$DIST" && HARNESS_WORK=$WORK exec bash -eu -c '. "$HARNESS_LIB"; . "$HARNESS_SCRIPT"') &
script_pid=$!
wait "$script_pid"
status=$?
script_pid=

if [ "$status" -eq 0 ]; then
    say "$TEST_NAME passed"
    exit 0
fi
if [ "$status" -eq 77 ]; then
    say "$TEST_NAME skipped"
    exit 77
fi
say "$TEST_NAME FAILED (exit status $status)"
screen=$SHOTS/$TEST_NAME-FAILED-screen.png
timeout 10 import -display "$DISPLAY" -window root "$screen" >/dev/null 2>&1 && say "the screen at the failure: $screen"
# Which Windows processes were still there (the program, Wine's desktop, services): a window that
# never came is then told apart from a program that had ended.
windows_processes=$(for pid in $(marked_processes "$WORK"); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null
    echo
done | grep -i '[.]exe' | sed 's/ *$//' | sort)
say "the test's Windows processes at the failure:${windows_processes:+$'\n'}${windows_processes:- none}"
if [ -s "$WORK/programs.log" ]; then
    say "the programs' output (last 30 lines):"
    tail -n 30 "$WORK/programs.log" >&2
fi
exit "$status"
