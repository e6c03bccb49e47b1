# The metronome under Wine: it opens from its Metronome folder, runs from the start, stops and
# starts again by key, takes a start tempo from its command line (and ignores one that is not a
# tempo), keeps its settings in m.dat at exit, and runs only once.
. "$SUITE_SOURCE/tests/metronome/metronome_common.sh"
cd Metronome

start_metronome 300
expect_eq "client area" "167 363" "$(drv client-size "$W")"
expect_contains "the song button is the one child" "$SONG_BUTTON	Button	1	1	56,234,53,53" "$(drv controls "$W")"

# Running from the start: at 300 a minute the counters move between two pictures.
a=$(shot "$W" running-1)
sleep 1.3
b=$(shot "$W" running-2)
[ "$(area_difference $COUNTERS "$a" "$b")" -gt 0 ] || fail "the counters did not move while running"

# The space bar stops: the counters go back to 0 and stay; the button says Start.
drv key "$W" 32 >/dev/null
c=$(shot "$W" stopped-1)
sleep 1.3
d=$(shot "$W" stopped-2)
expect_eq "counters still while stopped" "0" "$(area_difference $COUNTERS "$c" "$d")"
[ "$(area_difference $START_STOP "$b" "$c")" -gt 0 ] || fail "the start/stop button did not change"

# And starts again.
drv key "$W" 32 >/dev/null
sleep 0.3
e=$(shot "$W" restarted-1)
sleep 1.3
f=$(shot "$W" restarted-2)
[ "$(area_difference $COUNTERS "$e" "$f")" -gt 0 ] || fail "the counters did not move after the restart"
expect_eq "button back to Stop" "0" "$(area_difference $START_STOP "$b" "$f")"

# A second start finds the first window and leaves at once.
first=$PROGRAM_PID
start_program metronome.exe
wait_exit "$PROGRAM_PID" 15
PROGRAM_PID=$first
drv wait-window "$W" 2000 >/dev/null

# Key 3 chooses three beats to the bar, Up makes it one faster; both are in m.dat after exit.
drv key "$W" 51 >/dev/null
drv key "$W" 38 >/dev/null
close_metronome
expect_eq "tempo saved" "301" "$(u16_at m.dat 56)"
expect_eq "beats per bar saved" "3" "$(u16_at m.dat 30)"
expect_eq "settings file size" "160" "$(stat -c %s m.dat)"

# A start tempo that is not a number of at least 1 is ignored; one above 360 plays at 360; a good
# one is taken.
for bad in 0 12ab abc; do
    start_metronome "$bad"
    close_metronome
    expect_eq "tempo after the argument $bad" "301" "$(u16_at m.dat 56)"
done
start_metronome 400
close_metronome
expect_eq "tempo after the argument 400" "360" "$(u16_at m.dat 56)"
start_metronome 96
close_metronome
expect_eq "tempo from the command line" "96" "$(u16_at m.dat 56)"

# A damaged m.dat: the program says so, starts with the defaults and saves good settings.
head -c 100 m.dat >short && mv short m.dat
start_program metronome.exe
box=$(drv msgbox 20000)
expect_contains "damaged settings message" "m.dat is damaged" "$box"
drv answer OK >/dev/null
drv wait-window "$W" 20000 >/dev/null
close_metronome
expect_eq "default tempo after a damaged file" "120" "$(u16_at m.dat 56)"
expect_eq "default beats per bar" "4" "$(u16_at m.dat 30)"

# The dial: a press at its top sets 180; holding Left steps down once, then keeps stepping.
start_metronome
drv click "$W" 82 206 >/dev/null
close_metronome
expect_eq "tempo from the dial" "180" "$(u16_at m.dat 56)"
start_metronome
drv key "$W" 37 down >/dev/null
sleep 1
drv key "$W" 37 up >/dev/null
close_metronome
held=$(u16_at m.dat 56)
[ "$held" -le 177 ] && [ "$held" -ge 160 ] || fail "holding Left for a second gave the tempo $held"

# Without m.dat nothing is saved: the metronome never creates its settings file.
rm m.dat
start_metronome
close_metronome
[ ! -e m.dat ] || fail "m.dat was created"
