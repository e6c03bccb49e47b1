# The alarm clock's media alarms as a whole program: a song alarm plays the song (heard on the
# null sink's monitor), plays it again when it ends, and is silent once stopped; a media alarm
# that cannot be played says so and rings its sound at once; the registry value set while a file
# is retried is put back exactly as it was.

mediatype='HKCR\Media Type\{e436eb83-524f-11ce-9f53-0020af0ba770}\{e436eb84-524f-11ce-9f53-0020af0ba770}'
control() { drv controls "$1" | awk -F'\t' -v id="$2" '$1 == id'; }
visible() { [ "$(control "$1" "$2" | cut -f3)" = 1 ]; }
stop_companion() { drv close clockreeltray >/dev/null 2>&1 || true; }

# alarm.cfg: the alarm on at the given HHMMSS every day, as a media alarm of the given file.
write_cfg() {
    local day=$1 media=$2 line
    : >alarm.cfg
    for line in 1 0 10 0 1 soft.wav "$media" $day $day $day $day $day $day $day 05 0 0 0; do
        printf '%s\r\n' "$line" >>alarm.cfg
    done
}
ring_at() {  # ring_at <media path>: starts the clock with the alarm 45 s ahead (a clock slow to
    # start on a busy machine is still up before it is due) and waits for it
    write_cfg "$(date -d '+45 seconds' +%H%M%S)" "$1"
    start_program clockreel.exe
    clock=$PROGRAM_PID
    drv wait-window clockreel 90000 >/dev/null
    wait_until 120 visible clockreel 1019
}
finish() {
    drv close clockreel
    drv wait-window Reminder 5000 >/dev/null && drv press Reminder 1
    wait_exit "$clock" 90
    stop_companion
}

# --- A song: 2 s of 660 Hz as an MP3. The alarm plays it, and again after it ends.
sox -n -r 44100 -b 16 -c 2 song.wav synth 2 sine 660 vol 0.5
lame --quiet -b 128 song.wav song.mp3
ring_at "$(winpath song.mp3)"
expect_eq "ringing" "STOP" "$(drv text clockreel 1006)"
wait_loud 20 first.raw "the song alarm is silent"
p=$(monitor_pitch first.raw)
awk -v p="$p" 'BEGIN { exit !(p > 650 && p < 670) }' || fail "the monitor heard ${p:-nothing} Hz, not the song's 660 Hz"
# Four more seconds: the last one and a half lie past the end of the first play.
listen again.raw 4
tail -c 66150 again.raw >again-end.raw
monitor_loud again-end.raw || fail "the song did not play again after its end"
shot clockreel song-ringing
drv press clockreel 1006  # Stop Alarm
expect_eq "stopped" "Alarm is ON" "$(drv text clockreel 1006)"
# What the device still held drains out within a few seconds, then the monitor stays quiet.
wait_quiet 10 "still sounding after Stop"
finish

# --- A missing file: "Sorry, cannot open media file", and the alarm's sound rings at once.
ring_at 'C:\nowhere\wake.mp3'
box=$(drv msgbox 10000)
expect_contains "missing media" "Sorry, cannot open media file" "$box"
drv answer OK
wait_loud 20 fallback.raw "a media alarm that cannot play stayed silent"
drv press clockreel 1006
finish

# --- A file that will not render, with a value already under the media type: "Cannot render
# file", the sound rings, and the registry value is exactly what it was.
head -c 40000 /dev/urandom >broken.mpg
"$WINE" reg add "$mediatype" /v 3411 /t REG_SZ /d "kept as it was" /f >/dev/null 2>&1
ring_at "$(winpath broken.mpg)"
box=$(drv msgbox 10000)
expect_contains "unrenderable media" "Cannot render file" "$box"
drv answer OK
box=$(drv msgbox 10000)
expect_contains "then the alarm's message" "Sorry, cannot open media file" "$box"
drv answer OK
wait_loud 20 broken.raw "an alarm whose file would not render stayed silent"
expect_contains "registry value restored" "kept as it was" "$("$WINE" reg query "$mediatype" /v 3411 2>/dev/null | tr -d '\r')"
drv press clockreel 1006
finish

# Without a value before, none is left after.
"$WINE" reg delete "$mediatype" /f >/dev/null 2>&1
ring_at "$(winpath broken.mpg)"
drv msgbox 10000 >/dev/null
drv answer OK
drv msgbox 10000 >/dev/null
drv answer OK
"$WINE" reg query "$mediatype" /v 3411 >/dev/null 2>&1 && fail "the temporary registry value was left behind"
drv press clockreel 1006
finish
