#!/usr/bin/env bash
# Builds what is missing and starts one program of the suite from the distribution folder under Wine.
#
#   ./run.sh [program [arguments...]]
#
# program: aurelon30 (the default), startdeck,
# metronome, chordscope, install (setup.exe), ... (the name of its .exe in dist/, found in subfolders too).
# It runs in a Wine prefix kept under the build folder (build/<preset>/run-prefix), with the program's
# own folder as its current folder. The win32 build runs where this machine runs 32-bit programs,
# else the win64 build (the same sources, 64-bit).
#
# With a display ($DISPLAY set) the program simply runs there. Without one, run.sh starts its own
# Xvfb, waits for the program's main window (answering the notices it shows before it, such as the
# trainer's "No MIDI port detected!"), saves a picture of the whole screen with that window (and any
# message box over it) as build/screenshots/run-<program>.png, prints that path, and keeps the
# program running until it closes or Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

say() { echo "run.sh: $*" >&2; }

# Installs what the build needs (once; test.sh skips what is there).
./test.sh --install-only

if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    preset=win32 loader=/usr/lib/wine/wine
else
    preset=win64 loader=/usr/lib/wine/wine64
fi
build=$root/build/$preset
[ -f "$build/build.ninja" ] || cmake --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"

dist=$build/dist
program=${1:-aurelon30}
[ $# -gt 0 ] && shift
program=${program%.exe}
# The installer's deliverable is called install; its program file is setup.exe.
[ "$program" = install ] && program=setup
exe=$(find "$dist" -type f -iname "$program.exe" -print -quit 2>/dev/null || true)
if [ -z "$exe" ]; then
    if [ -d "$dist" ]; then
        say "no program $program.exe in $dist; there are:"
        (cd "$dist" && find . -iname '*.exe' | sed 's|^\./|  |' | sort) >&2
    else
        say "the build made no distribution folder $dist, so there is no $program.exe to start"
    fi
    exit 1
fi

export WINEPREFIX=$build/run-prefix
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml=;winemenubuilder.exe=d"}

if [ -n "${DISPLAY:-}" ]; then
    [ -f "$WINEPREFIX/system.reg" ] || { say "making the Wine prefix $WINEPREFIX"; "$loader" wineboot -i >/dev/null 2>&1; }
    cd "$(dirname "$exe")"
    exec "$loader" "$(basename "$exe")" "$@"
fi

# No display: our own Xvfb, a picture of the window, and everything shut down at the end.
xvfb="" started=""
stop() {
    trap - EXIT INT TERM
    if [ -n "$started" ]; then kill "$started" 2>/dev/null || true; fi
    timeout 10 /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -f "$displayfile"
}
displayfile=$(mktemp)
trap stop EXIT
trap 'say "stopping"; exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for ((tries = 100; tries > 0; tries--)); do
    grep -q '^[0-9][0-9]*$' "$displayfile" && break
    sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$displayfile" || { say "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$displayfile")"
say "no display: started Xvfb on $DISPLAY"

[ -f "$WINEPREFIX/system.reg" ] || { say "making the Wine prefix $WINEPREFIX"; "$loader" wineboot -i >/dev/null 2>&1; }
mkdir -p "$build/screenshots"
log=$build/screenshots/run-$program.log
(cd "$(dirname "$exe")" && exec "$loader" "$(basename "$exe")" "$@") >"$log" 2>&1 &
started=$!

driver=$build/tools/windriver/windriver.exe
drive() { "$loader" "$driver" "$@" 2>/dev/null; }
shots=$build/screenshots
# The program's main window. Notices it shows before that window (the trainer's "No MIDI port
# detected!" on a machine without a synthesiser) are answered as a user would, so the picture shows
# the program itself.
title=""
for ((notices = 0; notices < 5; notices++)); do
    title=$(drive wait-process-window "$(basename "$exe")" 60000) || {
        say "$program showed no window within 60 s; its output is in $log"
        exit 1
    }
    box=$(drive msgbox 300) || break
    [ "${box%%$'\n'*}" = "$title" ] || break  # a box over the main window stays in the picture
    say "answering the notice \"${box#*$'\n'}\""
    drive answer OK 2000 >/dev/null || drive answer Yes 2000 >/dev/null || break
done
# Once the window has been drawn: the whole screen, when the window's picture holds still for a
# second (at most 10 s: an animation, like the trainer's intro, is taken as it plays).
previous=""
for ((tries = 0; tries < 10; tries++)); do
    drive screenshot "$title" "Z:${shots//\//\\}\\run-$program-window.bmp" >/dev/null || true
    current=$(md5sum <"$shots/run-$program-window.bmp" 2>/dev/null || true)
    [ -n "$current" ] && [ "$current" = "$previous" ] && break
    previous=$current
    sleep 1
done
rm -f "$shots/run-$program-window.bmp"
png=$shots/run-$program.png
import -display "$DISPLAY" -window root "$png"
say "$program shows the window \"$title\"; a picture of the whole screen:"
echo "$png"
say "the program keeps running on $DISPLAY; Ctrl-C stops it"
status=0
wait "$started" || status=$?
started=
exit "$status"
