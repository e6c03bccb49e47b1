# The metronome under Wine: it opens from its Metronome folder, runs from the start, stops and
# starts again by key, takes a start tempo from its command line (and ignores one that is not a
# tempo), keeps its settings in m.dat at exit, and runs only once.
. "$SUITE_SOURCE/tests/metronome/metronome_common.sh"
cd Metronome

start_metronome 300
expect_eq "client area" "167 363" "$(drv client-size "$W")"
expect_contains "the song button is the one child" "$SONG_BUTTON	Button	1	1	56,234,53,53" "$(drv controls "$W")"

# Running from the start: at 300 a minute the counters move.
drv wait-change "$W" $COUNTERS_BOX 10000 || fail "the counters did not move while running"
b=$(shot "$W" running)

# The space bar stops: the counters go back to 0 and stay (watched for a second and a half); the
# button says Start.
drv key "$W" 32 >/dev/null
c=$(shot "$W" stopped)
drv wait-change "$W" $COUNTERS_BOX 1500 2>/dev/null && fail "the counters moved while stopped"
[ "$(area_difference $START_STOP "$b" "$c")" -gt 0 ] || fail "the start/stop button did not change"

# And starts again.
drv key "$W" 32 >/dev/null
drv wait-change "$W" $COUNTERS_BOX 10000 || fail "the counters did not move after the restart"
f=$(shot "$W" restarted)
expect_eq "button back to Stop" "0" "$(area_difference $START_STOP "$b" "$f")"

# A second start finds the first window and leaves at once.
first=$PROGRAM_PID
start_program metronome.exe
wait_exit "$PROGRAM_PID" 90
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
box=$(drv msgbox 90000)
expect_contains "damaged settings message" "m.dat is damaged" "$box"
drv answer OK >/dev/null
drv wait-window "$W" 90000 >/dev/null
close_metronome
expect_eq "default tempo after a damaged file" "120" "$(u16_at m.dat 56)"
expect_eq "default beats per bar" "4" "$(u16_at m.dat 30)"

# The dial: a press at its top sets 180; holding Left steps down once, then keeps stepping (the
# tempo line changes again while the key is held), and stops when it is let go.
start_metronome
drv click "$W" 82 206 >/dev/null
close_metronome
expect_eq "tempo from the dial" "180" "$(u16_at m.dat 56)"
start_metronome
drv key "$W" 37 down >/dev/null
drv wait-change "$W" $TEMPO_LINE_BOX 10000 || fail "holding Left stepped only once"
drv key "$W" 37 up >/dev/null
drv wait-change "$W" $TEMPO_LINE_BOX 1000 2>/dev/null && fail "the tempo kept stepping after Left was let go"
close_metronome
held=$(u16_at m.dat 56)
# At least the step of the press and one repeat; a repeat every tenth of a second cannot reach 120
# in the few seconds the driver may take on a busy machine.
[ "$held" -le 178 ] && [ "$held" -ge 120 ] || fail "holding Left gave the tempo $held"

# Without m.dat nothing is saved: the metronome never creates its settings file.
rm m.dat
start_metronome
close_metronome
[ ! -e m.dat ] || fail "m.dat was created"
