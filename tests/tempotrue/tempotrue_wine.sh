# tempotrue under Wine: the window and its controls, one instance only, the tempo slider, key hits
# at a steady period (a held key counting once) reported by F1, the click with no MIDI device,
# Escape, help and the pitch test, missing and present.
#
# Hits are posted by tests/tempotrue/tempotrue_hits.exe at exact times (see its header), not by the
# shell, so the period is steady even on a busy machine.
W=Tempotrue
hits() { "$WINE" "$SUITE_BUILD/tests/tempotrue/tempotrue_hits.exe" "$@"; }

# rrggbb of the centre of lamp i.
lamp_colour() { drv pixel "$W" $((32 + 21 * $1)) 54; }
lamps_dark() {
    local i colour
    for ((i = 0; i < 17; i++)); do
        colour=$(lamp_colour "$i")
        # A lit lamp has one channel at 200 or more.
        [ $((16#${colour:0:2})) -lt 200 ] && [ $((16#${colour:2:2})) -lt 200 ] && [ $((16#${colour:4:2})) -lt 200 ] ||
            return 1
    done
}
results() {
    drv key "$W" 112 >/dev/null
    drv msgbox 5000
}
# Pixels that differ between the same area (WxH+X+Y) of two screenshots.
area_difference() {
    convert "$2" -crop "$1" +repage "$HARNESS_WORK/area-a.png"
    convert "$3" -crop "$1" +repage "$HARNESS_WORK/area-b.png"
    compare -metric AE "$HARNESS_WORK/area-a.png" "$HARNESS_WORK/area-b.png" null: 2>&1 || true
}
BAND_BACKGROUND=404856
BAND=d6dce4
METRONOME_BUTTON=100x28+150+70

rm -f pitchprobe2.exe
start_program tempotrue.exe
drv wait-window "$W" 90000 >/dev/null
expect_eq "client area" "400 220" "$(drv client-size "$W")"
controls=$(drv controls "$W")
expect_contains "Metronome button" $'100\tButton\t1\t1\t150,70,100,28\tMetronome' "$controls"
expect_contains "tempo box at 80" $'101\tStatic\t1\t1\t175,110,50,20\t 80' "$controls"
expect_contains "help button" $'102\tButton\t1\t1\t375,157,16,16\t?' "$controls"
expect_contains "Pitch Test button" $'103\tButton\t1\t1\t5,157,70,16\tPitch Test' "$controls"
# The intro lights the lamps and leaves them dark; no band before the first hit.
wait_until 15 lamps_dark
expect_eq "no statistics band yet" "$BAND_BACKGROUND" "$(drv pixel "$W" 3 215)"
shot "$W" start >/dev/null

# A second start leaves at once; the first window stays.
first=$PROGRAM_PID
start_program tempotrue.exe
wait_exit "$PROGRAM_PID" 90
PROGRAM_PID=$first
drv wait-window "$W" 2000 >/dev/null

# The slider's thumb dragged to the left end: tempo 30, a period of 2 s.
hits drag 150 154 0
expect_eq "tempo after the drag" " 30" "$(drv text "$W" 101)"

# A first hit, five at the period (each key held 60 ms, with a repeat), one two periods late. When
# the machine held the poster up (exit 3: a hit went out late), Escape clears the counts and the
# hits are played again, the first of them over three periods after the last one, where the
# measurement starts again.
band_gone() { [ "$(drv pixel "$W" 3 215)" = "$BAND_BACKGROUND" ]; }
steady_hits() {
    local try status first=100
    for try in 1 2 3; do
        status=0
        hits hits $first 2000 2000 2000 2000 2000 4000 || status=$?
        [ "$status" -eq 0 ] && return 0
        [ "$status" -eq 3 ] || fail "the hit poster failed (exit $status)"
        drv key "$W" 27 >/dev/null
        wait_until 5 band_gone
        first=6100
    done
    fail "the machine held the hit poster up three times in a row"
}
steady_hits
lamps_dark || fail "a lamp stays lit after the last key-up"
expect_eq "the statistics band is shown" "$BAND" "$(drv pixel "$W" 3 215)"
box=$(results)
expect_contains "results of the steady hits" $'Tempotrue results\nTotal hits = 7\nRight on (green) target = 6\n\n\nContinuously steady = 6 hits\n(best for this session is 6 hits)\n\n\nContinuously steady = ' "$box"
expect_eq "percentage" "Percentage = 85" "$(printf '%s\n' "$box" | tail -n 1)"
seconds=$(printf '%s\n' "$box" | sed -n 's/^Continuously steady = \([0-9.]*\) seconds$/\1/p')
# The run lasted from the first hit to the late one: 14 s.
awk -v s="$seconds" 'BEGIN { exit !(s >= 13.9 && s <= 14.1) }' || fail "run of $seconds s, expected 14.00"
drv answer OK >/dev/null

# The click with no MIDI device: the button stays off and keys still reach the window.
before=$(shot "$W" before-click)
drv press "$W" 100 >/dev/null
after=$(shot "$W" after-click)
expect_eq "the Metronome button stays off" "0" "$(area_difference $METRONOME_BUTTON "$before" "$after")"
drv key "$W" 65 >/dev/null
box=$(results)
# Where that hit falls against the beat depends on how long the steps above took: only its count is
# certain.
expect_contains "one more hit after the pause" $'Total hits = 8\n' "$box"
expect_contains "the best run is kept" $'(best for this session is 6 hits)' "$box"
drv answer OK >/dev/null

# Escape: the counts start again and the band goes; results with no hits report none.
drv key "$W" 27 >/dev/null
wait_until 5 band_gone
box=$(results)
expect_contains "results after Escape" $'Total hits = 0\nRight on (green) target = 0\n' "$box"
expect_eq "no percentage of nothing" "Percentage = 0" "$(printf '%s\n' "$box" | tail -n 1)"
drv answer OK >/dev/null

# Help: the page beside the program opens, or the user is told which page to open; without it,
# the user is told it is missing.
drv press "$W" 102 >/dev/null
if message=$(drv msgbox 3000); then
    expect_contains "help page that cannot be shown" "tempotrue.html could not be opened" "$message"
    drv answer OK >/dev/null
fi
mv tempotrue.html tempotrue.html.away
drv press "$W" 102 >/dev/null
expect_contains "help missing" $'Help\nNo help was found: tempotrue.HLP and tempotrue.html are missing' "$(drv msgbox 5000)"
drv answer OK >/dev/null
mv tempotrue.html.away tempotrue.html

# Pitch Test without the pitch test: the user is told, the trainer stays.
drv press "$W" 103 >/dev/null
message=$(drv msgbox 5000)
expect_contains "pitch test missing" "$(winpath "$DIST/pitchprobe2.exe") is missing" "$message"
drv answer OK >/dev/null
drv wait-window "$W" 2000 >/dev/null

# With it: started by its full path from the trainer's folder, and the trainer closes.
copy_fixture tests/startdeck/launch_standin.exe pitchprobe2.exe
drv press "$W" 103 >/dev/null || true  # the window may be gone before the driver hears back
wait_file pitchprobe2.launch.txt 15
launch=$(tail -n 1 pitchprobe2.launch.txt | tr -d '\r')
module=$(printf '%s' "$launch" | cut -f1)
expect_eq "pitch test program" "$(winpath "$DIST/pitchprobe2.exe" | tr 'A-Z' 'a-z')" "$(printf '%s' "$module" | tr 'A-Z' 'a-z')"
drv wait-gone "$W" 10000
wait_exit "$PROGRAM_PID" 90
