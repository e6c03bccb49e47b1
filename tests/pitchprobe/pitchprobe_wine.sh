# pitchprobe2 as a whole program: the dialog from a fresh dist/, arrows ignored before a test,
# "Repeat" before a test plays the sound as recorded, trials answered by listening to the null
# sink's monitor (the second sound really is higher when the program says so), the ladder moving
# up after three right answers, the result box, cfg.ini written at exit, a sound that cannot be
# rendered, and "Rythm Test" without the steadiness trainer in the folder.
pairs=$SUITE_SOURCE/tests/pitchprobe/pair_pitches.sh
title=Pitchprobe

cells() { for id in $(seq "$1" "$2"); do printf '%s|' "$(drv text $title $((1200 + id)))"; done; }

[ -f flute.WAV ] || fail "dist/ has no flute.WAV"
[ ! -e cfg.ini ] || fail "dist/ should not ship cfg.ini"
start_program pitchprobe2.exe
probe=$PROGRAM_PID
drv wait-window $title 90000 >/dev/null
expect_eq "level labels" "Excellent|Very Good|Good|Average|Not Too Bad|Not Too Good|Quite Bad" \
    "$(for i in 0 1 2 3 4 5 6; do printf '%s|' "$(drv text $title $((1100 + i)))"; done | sed 's/|$//')"
expect_contains "instructions" "if the 2nd sound is higher than  the first, press the Up Arrow button" "$(drv text $title 1000)"
shot $title start

# Before a test the arrows do nothing, and Repeat plays the flute as it is (440 Hz, twice).
drv press $title 1003
drv press $title 1004
expect_eq "no cell marked before a test" "" "$(cells 0 20 | tr -d '|')"
record_while repeat.raw drv press $title 1002
read -r first second < <("$pairs" repeat.raw)
awk -v a="$first" -v b="$second" 'BEGIN { exit !(a > 430 && a < 450 && b > 430 && b < 450) }' ||
    fail "Repeat before a test played $first Hz and $second Hz, expected the flute's 440 Hz twice"

# One trial: record it, hear which way the second sound went, answer the right or wrong arrow.
trial_direction=""
hear() {  # hear <recording>: sets trial_direction to up or down
    read -r first second < <("$pairs" "$1")
    awk -v a="$first" -v b="$second" 'BEGIN { exit !(a > 300 && b > 300 && a != b) }' ||
        fail "could not hear the trial's two sounds ($first Hz, $second Hz)"
    if awk -v a="$first" -v b="$second" 'BEGIN { exit !(b > a) }'; then trial_direction=up; else trial_direction=down; fi
    echo "trial: $first Hz then $second Hz: $trial_direction" >&2
}
arrow() { if [ "$1" = up ]; then echo 1003; else echo 1004; fi; }
other() { if [ "$1" = up ]; then echo down; else echo up; fi; }

record_while trial.raw drv press $title 1001
hear trial.raw
for n in 1 2 3; do
    record_while trial.raw drv press $title "$(arrow "$trial_direction")"
    hear trial.raw
done
expect_eq "three right answers at Average" "true|true|true|" "$(cells 9 11)"
expect_eq "nothing yet at Good" "" "$(cells 6 8 | tr -d '|')"
shot $title after-three

# A wrong answer at Good ends the test at Average.
drv press $title "$(arrow "$(other "$trial_direction")")"
box=$(drv msgbox 5000)
expect_eq "result caption" "Pitchprobe Result" "$(head -n1 <<<"$box")"
expect_contains "result text" "According to this test your level is:" "$box"
expect_contains "result level" "AVERAGE" "$box"
drv answer OK
expect_eq "the wrong answer's cell" "false" "$(drv text $title 1206)"
# After the result the arrows are ignored again and the cells keep their marks.
drv press $title 1003
expect_eq "cells kept after the result" "false|||true|true|true|" "$(cells 6 11)"

# Closing writes cfg.ini: the sound's name, no line end.
drv close $title
wait_exit "$probe" 90
expect_eq "cfg.ini" "flute.WAV" "$(cat cfg.ini)"

# A sound that cannot be rendered: "Cannot render file" with an empty caption; Repeat then plays
# nothing and the program goes on.
head -c 5000 /dev/urandom >clip.avi
printf 'clip.avi' >cfg.ini
start_program pitchprobe2.exe
probe=$PROGRAM_PID
box=$(drv msgbox 90000)
expect_eq "unrenderable sound" $'\nCannot render file' "$box"
drv answer OK
drv wait-window $title 10000 >/dev/null
drv press $title 1002

# Rythm Test without tempotrue.exe beside the program: a clear message, and the dialog stays.
[ ! -e tempotrue.exe ] || rm -f tempotrue.exe
drv press $title 1006
box=$(drv msgbox 5000)
expect_contains "missing trainer" "tempotrue.exe" "$box"
drv answer OK
drv wait-window $title 2000 >/dev/null
drv close $title
wait_exit "$probe" 90
expect_eq "cfg.ini keeps the chosen name" "clip.avi" "$(cat cfg.ini)"
