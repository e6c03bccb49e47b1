# Video alarms as a whole program. In the clock: the small screen over the face's window, cut to
# its outline, the clock's controls moved aside, the renderer's full screen left by a key or a click
# on the video, the film played again from its start when it ends, Stop Alarm giving the clock
# back. Over the whole screen: the window with the blue time, updated every second, and Escape
# giving the clock back.
#
# The film is an uncompressed AVI written here: green for its first half, blue for its second, so
# the screen shows which part plays.

green=00ff00
blue=0000ff
control() { drv controls "$1" | awk -F'\t' -v id="$2" '$1 == id'; }
visible() { [ "$(control "$1" "$2" | cut -f3)" = 1 ]; }
hidden() { [ "$(control "$1" "$2" | cut -f3)" = 0 ]; }
place() { control "$1" "$2" | cut -f5; }
stop_companion() { drv close clockreeltray >/dev/null 2>&1 || true; }

# alarm.cfg: the alarm on at the given HHMMSS every day, a media alarm of the given file, full
# screen or not.
write_cfg() {
    local day=$1 media=$2 full=$3 line
    : >alarm.cfg
    for line in 1 1 10 0 1 soft.wav "$media" $day $day $day $day $day $day $day 05 0 0 "$full"; do
        printf '%s\r\n' "$line" >>alarm.cfg
    done
}
ring_at() {  # ring_at <media path> <full screen 0|1>: the clock with the alarm 45 s ahead (a clock
    # slow to start on a busy machine is still up before it is due)
    write_cfg "$(date -d '+45 seconds' +%H%M%S)" "$1" "$2"
    start_program clockreel.exe
    clock=$PROGRAM_PID
    drv wait-window clockreel 90000 >/dev/null
}
finish() {
    drv close clockreel
    drv wait-window Reminder 5000 >/dev/null && drv press Reminder 1
    wait_exit "$clock" 15
    stop_companion
}
# Pixels of a colour in the small screen's place (23,24 131 x 132; its rounded corners cut ~130).
screen_shows() { [ "$(drv count-colour clockreel 23 24 131 132 "$1")" -ge 17000 ]; }

python3 "$SUITE_SOURCE/tests/clockreel/make_avi.py" film.avi 4 "$green,$blue"
python3 "$SUITE_SOURCE/tests/clockreel/make_avi.py" green.avi 20 "$green"
film=$(winpath film.avi)

# --- In the clock.
ring_at "$film" 0
wait_until 120 visible clockreel 131
expect_eq "the screen's place" "23,24,131,132" "$(place clockreel 131)"
expect_eq "the screen is titled with the film" "$film" "$(control clockreel 131 | cut -f6)"
wait_until 30 screen_shows $green
# Cut to its outline: the corner of its place shows the face, not the film.
[ "$(drv pixel clockreel 23 24)" != "$green" ] || fail "the small screen is not cut to its outline"
for id in 1003 1002 1004 1005 1008 1009 1022 1023 1001; do
    hidden clockreel $id || fail "control $id shows beside the video"
done
expect_eq "the display below the screen" "52,215,74,23" "$(place clockreel 1048)"
expect_eq "Stop Alarm where Start sits" "26,193,57,20" "$(place clockreel 1006)"
expect_eq "Stop Alarm while the film plays" "STOP" "$(drv text clockreel 1006)"
visible clockreel 1007 || fail "no Full Screen button beside the video"
# The display does not turn red while a video is shown.
expect_eq "display colour beside the video" "c2c999" "$(drv pixel clockreel 54 217)"
shot clockreel video-in-clock

# Full Screen: the renderer covers the screen; a key on the video gives it back to the clock, and
# so does a click.
drv press clockreel 1007
drv wait-window "ActiveMovie Window" 30000 >/dev/null
expect_eq "full screen" "1024 768" "$(drv client-size "ActiveMovie Window")"
drv key "ActiveMovie Window" 65
drv wait-gone "ActiveMovie Window" 30000
wait_until 30 screen_shows $green
drv press clockreel 1007
drv wait-window "ActiveMovie Window" 30000 >/dev/null
drv click "ActiveMovie Window" 500 400
drv wait-gone "ActiveMovie Window" 30000

# Played to its end, the film starts again: its blue half, then green again, still as the alarm.
wait_until 30 screen_shows $blue
wait_until 30 screen_shows $green
expect_eq "still ringing" "STOP" "$(drv text clockreel 1006)"
visible clockreel 131 || fail "the screen closed when the film started again"

# Stop Alarm gives the clock back.
drv press clockreel 1006
wait_until 30 hidden clockreel 131
expect_eq "stopped" "Alarm is ON" "$(drv text clockreel 1006)"
expect_eq "Stop Alarm back in its place" "57,127,66,16" "$(place clockreel 1006)"
expect_eq "the display back in its place" "36,62,107,29" "$(place clockreel 1048)"
for id in 1003 1002 1004 1005 1008 1009 1022 1023; do
    visible clockreel $id || fail "control $id did not come back after the video"
done
hidden clockreel 1007 || fail "Full Screen still shows after the video"
screen_shows $green && fail "the film still shows after Stop Alarm"
finish

# --- Over the whole screen, with the time in blue.
film=$(winpath green.avi)
ring_at "$film" 1
drv wait-window "$film" 120000 >/dev/null
read -r width height < <(drv client-size "$film")
[ "$width" -ge 1000 ] && [ "$height" -ge 700 ] || fail "the whole-screen window is $width x $height"
visible clockreel 1003 || fail "the clock made room for a video it does not show"
first=$(drv text "$film" 1049)
[[ "$first" =~ ^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] || fail "the time reads '$first'"
seconds_of_day() { IFS=: read -r h m s <<<"$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }
late=$((($(seconds_of_day "$(date +%T)") - $(seconds_of_day "$first") + 86400) % 86400))
[ "$late" -le 2 ] || fail "the time reads $first at $(date +%T)"
time_moved() { [ "$(drv text "$film" 1049)" != "$first" ]; }
wait_until 30 time_moved
time_is_blue() { [ "$(drv count-colour "$film" 0 0 237 65 28a0ff)" -ge 50 ]; }
wait_until 30 time_is_blue
# The film fills the rest of the window.
expect_eq "the film over the whole screen" 120000 "$(drv count-colour "$film" 300 200 400 300 "$green")"
shot "$film" video-full-screen
drv key "$film" 27
drv wait-gone "$film" 30000
expect_eq "Escape stops the alarm" "Alarm is ON" "$(drv text clockreel 1006)"
hidden clockreel 1019 || fail "Snooze still shows after the whole-screen video closed"
expect_eq "the display in its place" "36,62,107,29" "$(place clockreel 1048)"
finish
