# The settings dialog's media "Test" as a whole program. A song plays while the button reads
# "STOP" (heard on the null sink's monitor), stops when pressed again, and ends by itself at the
# song's end without ringing. A video closes the dialog as OK does (what was changed on the pages
# is kept) and plays in the clock with the "Stop" button, or over the whole screen when the page
# asks for it; the clock comes back when it is stopped or when the film ends.

green=00ff00
control() { drv controls "$1" | awk -F'\t' -v id="$2" '$1 == id'; }
visible() { [ "$(control "$1" "$2" | cut -f3)" = 1 ]; }
hidden() { [ "$(control "$1" "$2" | cut -f3)" = 0 ]; }
place() { control "$1" "$2" | cut -f5; }
caption() { drv text "Alarm Settings" 1027; }
cfg_line() { sed -n "$(($1 + 1))p" alarm.cfg | tr -d '\r'; }
stop_companion() { drv close clockreeltray >/dev/null 2>&1 || true; }

# alarm.cfg: the alarm off, a media alarm of the given file, not full screen.
write_cfg() {
    local line
    : >alarm.cfg
    for line in 0 1 10 0 1 soft.wav "$1" 060000 060000 060000 060000 060000 060000 060000 05 0 0 0; do
        printf '%s\r\n' "$line" >>alarm.cfg
    done
}
start_clock() {
    write_cfg "$1"
    start_program clockreel.exe
    clock=$PROGRAM_PID
    drv wait-window clockreel 20000 >/dev/null
}
open_settings() {
    drv press clockreel 1022
    drv wait-window "Alarm Settings" 30000 >/dev/null
}
finish() {
    drv close clockreel
    wait_exit "$clock" 15
    stop_companion
}
screen_shows() { [ "$(drv count-colour clockreel 23 24 131 132 "$1")" -ge 17000 ]; }

# --- A song: 30 s of 660 Hz as an MP3, and a short one of 2 s.
sox -n -r 44100 -b 16 -c 2 song.wav synth 30 sine 660 vol 0.5
lame --quiet -b 128 song.wav song.mp3
sox -n -r 44100 -b 16 -c 2 short.wav synth 2 sine 660 vol 0.5
lame --quiet -b 128 short.wav short.mp3
start_clock "$(winpath song.mp3)"
open_settings
expect_eq "before a test" "Test" "$(caption)"
drv press "Alarm Settings" 1027
expect_eq "while the song plays" "STOP" "$(caption)"
wait_loud 20 playing.raw "the media test is silent"
p=$(monitor_pitch playing.raw)
awk -v p="$p" 'BEGIN { exit !(p > 650 && p < 670) }' || fail "the monitor heard ${p:-nothing} Hz, not the song's 660 Hz"
drv press "Alarm Settings" 1027
expect_eq "stopped" "Test" "$(caption)"
wait_quiet 10 "the song still plays after STOP"

drv press "Alarm Settings" 2
drv wait-gone "Alarm Settings" 30000
finish

# Left alone, the test ends with the song: the button reads "Test" again and nothing rings.
start_clock "$(winpath short.mp3)"
open_settings
drv press "Alarm Settings" 1027
expect_eq "while the short song plays" "STOP" "$(caption)"
back_to_test() { [ "$(caption)" = Test ]; }
wait_until 15 back_to_test
wait_quiet 10 "sound after the song's test ended"
expect_eq "the clock does not ring" "Alarm is OFF" "$(drv text clockreel 1006)"
drv press "Alarm Settings" 2
drv wait-gone "Alarm Settings" 30000
finish

# --- A video: the dialog closes as OK and the film plays in the clock.
python3 "$SUITE_SOURCE/tests/clockreel/make_avi.py" film.avi 20 "$green"
python3 "$SUITE_SOURCE/tests/clockreel/make_avi.py" short.avi 2 "$green"
start_clock "$(winpath film.avi)"
open_settings
drv set-text "Alarm Settings" 1014 7  # escalation minutes, kept as by OK
drv press "Alarm Settings" 1027
drv wait-gone "Alarm Settings" 30000
wait_until 10 visible clockreel 131
wait_until 10 screen_shows $green
expect_eq "the test's Stop button" "Stop" "$(drv text clockreel 1001)"
visible clockreel 1001 || fail "no Stop button for the test"
visible clockreel 1007 || fail "no Full Screen button for the test"
hidden clockreel 1006 || fail "Stop Alarm shows during a test"
expect_eq "the display below the screen" "52,215,74,23" "$(place clockreel 1048)"
shot clockreel video-test
drv press clockreel 1001
wait_until 5 hidden clockreel 131
visible clockreel 1006 || fail "Stop Alarm did not come back after the test"
hidden clockreel 1001 || fail "the test's Stop button still shows"
expect_eq "the alarm is as it was" "Alarm is OFF" "$(drv text clockreel 1006)"
expect_eq "the display back in its place" "36,62,107,29" "$(place clockreel 1048)"
screen_shows $green && fail "the film still shows after Stop"

# Ticked "Start Alarm Full Screen (if Video)": the test plays over the whole screen; a click on it
# brings the clock back.
open_settings
drv press "Alarm Settings" 1052
drv press "Alarm Settings" 1027
drv wait-gone "Alarm Settings" 30000
film=$(winpath film.avi)
drv wait-window "$film" 10000 >/dev/null
visible clockreel 1006 || fail "the clock made room for a video it does not show"
drv click "$film" 500 400
drv wait-gone "$film" 30000
expect_eq "after the whole-screen test" "Alarm is OFF" "$(drv text clockreel 1006)"
finish
expect_eq "escalation kept by the test's OK" 07 "$(cfg_line 14)"
expect_eq "full screen kept by the test's OK" 1 "$(cfg_line 17)"

# --- A test film that ends by itself gives the clock back and does not ring.
start_clock "$(winpath short.avi)"
open_settings
drv press "Alarm Settings" 1027
drv wait-gone "Alarm Settings" 30000
wait_until 10 visible clockreel 131
wait_until 15 hidden clockreel 131
visible clockreel 1006 || fail "Stop Alarm did not come back after the film ended"
expect_eq "the film's end does not ring" "Alarm is OFF" "$(drv text clockreel 1006)"
hidden clockreel 1019 || fail "Snooze shows after a test film ended"
finish
