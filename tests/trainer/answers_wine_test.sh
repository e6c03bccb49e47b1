# The ear trainer answered through the driver, as a student would. The configuration is the shipped
# default with auto-start and the voice comments off, so a result stays on the answer line and no
# comment has to be waited for.
#
#   1. A one-note melody on the piano: every key is tried with the right button until one is right;
#      each wrong key shows "WRONG!" (dark red), the right one "Correct!" (teal), and a key after the
#      completed melody gives no feedback. The same on the guitar's frets after "N E W".
#   2. Notation: a left press on the staff draws the note at the band pressed.
#   3. The rhythm drill: more taps on the space bar than the pattern has notes, then Enter, give
#      "WRONG!" and marks on the tap line.
#   4. The test, answered with Enter and, for the melodic intervals, with a minor sixth (key 6),
#      which the test never asks at the levels it can reach from its start (3 .. 6): it runs melody,
#      rhythm and melodic intervals (no MIDI device here, so the speaker ends it there), shows the
#      score panel, and leaves test.t30 with rhythm and melodic intervals at "Beginner" (6) and
#      chords at 3; saved and started again, the trainer shows the rhythm drill at that level.

. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

STRIP=afaeba         # fixedColours[8]: level cells and tabs not chosen
TEAL=008080
DARK_RED=c00000
LINE=(112 306 210 32)  # the answer line

line_count() { drv count-colour "$T" "${LINE[@]}" "$1"; }
# Two bytes (little-endian) of a file at an offset.
put_u16() { printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }
u16_at() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }

level_chosen() { test "$(pixel 16 $((304 + 16 * $1 + 4)))" != $STRIP; }

# Client coordinates of a key of the melody drill's keyboard (C3 = 48 .. E5 = 76): white keys 24
# pixels wide from x 144, pressed below the black keys; black keys on the boundary, high up.
key_xy() {
    local pitch=$1 octave=$(((($1 - 48)) / 12)) pc=$((($1 - 48) % 12))
    local -a white=(0 -1 1 -1 2 3 -1 4 -1 5 -1 6)
    if ((white[pc] >= 0)); then
        echo "$((144 + 24 * (7 * octave + white[pc]) + 12)) 250"
    else
        echo "$((144 + 24 * (7 * octave + white[pc - 1] + 1))) 200"
    fi
}

# Client coordinates of a fret: strings 20 pixels apart from y 154 (0 = high E); the open string's
# cell left of the nut, fret k 45 - 2(k - 1) pixels wide from x 163.
fret_xy() {
    local string=$1 fret=$2 x=141 start=163 k
    for ((k = 1; k <= fret; k++)); do
        x=$((start + (45 - 2 * (k - 1)) / 2 + 1))
        start=$((start + 45 - 2 * (k - 1)))
    done
    echo "$x $((154 + 20 * string + 10))"
}

# Right-clicks each position until "Correct!" shows; fails when none was right or a wrong one did
# not say so.
answer_by_trying() {
    local what=$1 xy
    shift
    for xy in "$@"; do
        drv click "$T" ${xy% *} ${xy#* } right
        if (($(line_count $TEAL) > 0)); then
            echo "$what: right at $xy"
            return 0
        fi
        (($(line_count $DARK_RED) > 0)) || fail "$what: a wrong answer at $xy shows no WRONG!"
    done
    fail "$what: no key or fret was right"
}

# --- the fixture configuration ----------------------------------------------------------------
put_u16 default.c31 0 282   # auto-start off
put_u16 default.c31 0 328   # voice comments off
start_trainer
shot "$T" melody-question

# --- 1. a melody answered on the keyboard, then on the fretboard --------------------------------
keys=()
for pitch in $(seq 48 76); do keys+=("$(key_xy $pitch)"); done
answer_by_trying "piano" "${keys[@]}"
shot "$T" melody-piano-correct
drv click "$T" ${keys[0]% *} ${keys[0]#* } right
drv click "$T" ${keys[1]% *} ${keys[1]#* } right
expect_eq "no feedback after the melody is complete" 0 "$(line_count $DARK_RED)"
(($(line_count $TEAL) > 0)) || fail "the result of the completed melody stays on the answer line"

drv click "$T" 461 330   # Guitar
drv click "$T" 52 60     # N E W
frets=()
for f in $(seq 0 12); do frets+=("$(fret_xy 5 $f)"); done   # low E: 40 .. 52
for f in $(seq 3 12); do frets+=("$(fret_xy 3 $f)"); done   # D: 53 .. 62
for f in $(seq 4 12); do frets+=("$(fret_xy 1 $f)"); done   # B: 63 .. 71
for f in $(seq 8 12); do frets+=("$(fret_xy 0 $f)"); done   # high E: 72 .. 76
answer_by_trying "guitar" "${frets[@]}"
shot "$T" melody-guitar-correct

# --- 2. a note placed on the staff ---------------------------------------------------------------
drv click "$T" 535 330   # Notation
STAFF=c2bcab   # fixedColours[14]: the staff panel
# The note's head goes on the band pressed (y 160), its stem above it: the rows around the band
# lose panel colour, the rows far below it keep theirs.
band_rows() { drv count-colour "$T" 150 154 400 12 $STAFF; }
low_rows() { drv count-colour "$T" 150 200 400 30 $STAFF; }
before=$(band_rows) below=$(low_rows)
drv click "$T" 360 160 left
after=$(band_rows)
((after < before - 20)) || fail "a press on the staff drew no note head on its band ($before -> $after panel pixels)"
expect_eq "panel pixels far below the band" "$below" "$(low_rows)"
shot "$T" melody-notation-placed
drv click "$T" 405 330   # back to Piano

# --- 3. a rhythm tapped on the space bar ------------------------------------------------------------
drv click "$T" 285 28    # the rhythm drill (Drum input): its first pattern plays
# The pattern's white markers come onto the tap line once it has been played, as the student sees
# them: taps before that could go to an answer the question's set-up then empties.
drv wait-colour "$T" 110 285 470 14 ffffff 1 90000 >/dev/null ||
    fail "the rhythm drill's first pattern never ended (no markers on the tap line)"
expect_eq "verdict pixels before the taps" "0 0" "$(line_count $TEAL) $(line_count $DARK_RED)"
# Four beats hold at most sixteen notes (four to a beat): twenty taps are wrong however they fall.
for _ in $(seq 20); do drv key "$T" 32; done
drv key "$T" 13          # Enter judges the taps
(($(line_count $DARK_RED) > 0)) || fail "tapped rhythm: twenty taps on four beats showed no WRONG!"
expect_eq "tapped rhythm: pixels of Correct! for a wrong rhythm" 0 "$(line_count $TEAL)"
marks=$(drv count-colour "$T" 110 275 470 10 000000)
((marks > 0)) || fail "tapped rhythm: no evaluation marks on the tap line"
shot "$T" rhythm-tapped
drv click "$T" 165 28    # back to the melody drill

# --- 4. the test -------------------------------------------------------------------------------
tab_chosen() { test "$(pixel "$1" 22)" != $STRIP; }
drv click "$T" 52 200    # T E S T
for ((i = 0; i < 20; i++)); do tab_chosen 285 && break; drv key "$T" 13; done
tab_chosen 285 || fail "the melody part of the test did not end"
for ((i = 0; i < 20; i++)); do tab_chosen 405 && break; drv key "$T" 13; done
tab_chosen 405 || fail "the rhythm part of the test did not end"
# Melodic intervals by name until the score panel (fixedColours[4]) covers the screen: key 6 is a
# minor sixth, which no level from 3 to 6 asks, so every answer is wrong.
panel_up() { test "$(drv count-colour "$T" 55 200 40 20 9e9faa)" = 800; }
for ((i = 0; i < 20; i++)); do panel_up && break; drv key "$T" 54; done
panel_up || fail "the test did not end with the score panel"
shot "$T" test-score-panel
drv click "$T" 300 333   # Continue

drv close "$T"
expect_contains "close question after the test" "Save the new configuration?" "$(drv msgbox 10000)"
drv answer Yes
drv wait-window "Save As" 90000
drv chars "Save As" "tested"
drv key "Save As" 13
wait_until 20 test -s tested.c31
drv wait-gone "$T" 90000
wait_exit "$PROGRAM_PID" 90

expect_eq "test.t30 size" 10 "$(stat -c %s test.t30)"
expect_eq "rhythm's last-test level" 6 "$(u16_at test.t30 2)"
expect_eq "harmonic intervals keep their level (no harmonic part on the speaker)" 3 "$(u16_at test.t30 6)"
expect_eq "chords' last-test level" 3 "$(u16_at test.t30 8)"
expect_eq "melodic intervals' last-test level" 6 "$(u16_at test.t30 4)"
# Enter answers the melody with the note played last, which may be the question's own: the part can
# end at any level, but at a level.
level=$(u16_at test.t30 0)
((level <= 6)) || fail "the melody's last-test level is $level, beyond Beginner (6)"

# --- the restart shows them ------------------------------------------------------------------------
start_trainer
drv click "$T" 285 28    # the rhythm drill
wait_until 10 level_chosen 6
shot "$T" restarted-rhythm
level_chosen 3 && fail "the rhythm drill still shows the default level after the test"
true
