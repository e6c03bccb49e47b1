# What a student meets in a lesson, through the whole program under Wine (no MIDI device: the
# speaker path):
#   1. The hint dots on the melody drill's keyboard come with the easy levels and go with the hard
#      ones, drawn at once when the level cell is pressed.
#   2. The kind buttons of the intervals screen and the style buttons of the chords screen switch
#      the next question: its prompt above the staff is the create task's (dark on light) after
#      "Melodic" and "Arpeggio", the recognising task's (white on dark) after "Harmonic".
#      At those levels and with Name input, the boxes under the name pipes follow the level at once.
#   3. A damaged scale library is reported at start and left byte for byte as it was at exit; so is
#      a read-only one, which the exit would otherwise rewrite. test.t30 is left alone by a lesson
#      without a test. A configuration that cannot be read again at the close makes the close ask.
#   4. The rhythm panel's beat buttons keep their choice per level: the current one (white label)
#      follows a level cell at once. A custom pattern chosen in the Rhythm dialog is the one the next
#      question plays (its markers on the tap line).
#   5. The chords screen's answer-name box has a slot per note of the chord, and a found note's name
#      survives a repaint.

. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

put_u16() { printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }
count() { drv count-colour "$T" "$@"; }

# Starts the trainer and answers every message box before its window shows; the texts are kept
# in $start_messages.
start_collecting_messages() {
    start_program aurelon30.exe
    start_messages="" wait=90000  # the first comes once the program is up, slowly on a busy machine
    local text
    for _ in 1 2 3 4; do
        text=$(drv msgbox $wait) || break
        wait=4000
        start_messages+="$text"$'\n'
        drv answer OK 4000
    done
    drv wait-window "$T" 60000 >/dev/null
    wait_first_paint
}

close_trainer() {
    drv close "$T"
    if text=$(drv msgbox 3000); then drv answer No; fi
    drv wait-gone "$T" 90000
    wait_exit "$PROGRAM_PID" 90
}

# --- the fixture: auto-start and voice comments off; level 6 of the melody in C major ----------
put_u16 default.c31 0 282   # auto-start off
put_u16 default.c31 0 328   # voice comments off
put_u16 default.c31 1 472   # melodyKey of level 6: C
put_u16 default.c31 1 500   # melodyScale of level 6: Major
put_u16 default.c31 0 492   # melodyScale of level 2: Chromatic
put_u16 default.c31 3 304   # mySelectionLevels: melody at 3
put_u16 default.c31 1 332   # useMySelectionLevels
# A damaged scale library: it claims 20 scales and holds the 14 shipped ones.
cp scales.auc scales.shipped
put_u16 scales.auc 20 0
cp scales.auc scales.damaged
# Last-test levels with one out of range (read as 3), so a rewrite at exit would change the file.
for i in 0 1 2 3 4; do put_u16 test.t30 $((i == 1 ? 7 : 5)) $((2 * i)); done
cp test.t30 test.before
# One custom rhythm pattern at level 3: "looloolooloo", a quarter rest, a quarter note (36 ticks,
# onsets at ticks 0, 3, 6, 9 and 24).
python3 -c "
import struct
record = struct.pack('<9H', 3, 3, 2, 8, 0, 0, 0, 0, 0) + b'Steps'.ljust(30, b'\\0')
open('patterns.auc', 'wb').write(struct.pack('<H', 1) + record)
"

start_collecting_messages
expect_contains "the damaged library is reported" "scales.auc is damaged: 6 of its 20 records" "$start_messages"

# --- 1. hint dots on the melody keyboard (Piano input) ------------------------------------------
LIGHT_GREY=c0c0c0
# The dot of a white key k (0 = C3) is 6 x 6 at (144 + 24k + 10, 260 - 16).
dot_pixels() { count $((144 + 24 * $1 + 10)) 244 6 6 $LIGHT_GREY; }
level_cell() { drv click "$T" 50 $((304 + 16 * $1 + 8)); }
expect_eq "no hint dot on C4 at level 3" 0 "$(dot_pixels 7)"
level_cell 6
wait_until 10 eval '[ "$(dot_pixels 7)" -gt 0 ]'
shot "$T" hints-level-6
# C major from C4: C4 D4 E4 F4 G4 A4 B4 are white keys 7 to 13; C3 (0) and C5 (14) are outside.
for k in 7 8 9 10 11 12 13; do
    (($(dot_pixels $k) > 0)) || fail "level 6: no hint dot on white key $k"
done
for k in 0 6 14; do
    expect_eq "level 6: no hint dot on white key $k" 0 "$(dot_pixels $k)"
done
level_cell 2
wait_until 10 eval '[ "$(dot_pixels 7)" -eq 0 ]'
expect_eq "level 2: the dots are gone" 0 "$(count 144 230 408 30 $LIGHT_GREY)"

# --- the name pipes' boxes follow a level change at once (Name input) ---------------------------
# The box under pipe i is 14 x 14 at (188 + 28i, 230); a ticked one carries a black tick.
ticked() { test "$(count $((190 + 28 * $1)) 232 10 10 000000)" -gt 0; }
unticked() { ! ticked "$1"; }
drv click "$T" 572 330   # Name
level_cell 6             # C major: C# (pipe 1) is not in the scale
wait_until 10 unticked 1
ticked 0 || fail "level 6: C is ticked"
level_cell 2             # chromatic: every pipe is ticked
wait_until 10 ticked 1
shot "$T" names-level-2
drv click "$T" 424 330   # back to Piano

# --- 2. kind and style buttons ------------------------------------------------------------------
# The prompt strip above the staff (400 x 20 at (145, 47)): the create task writes on
# fixedColours[7] (f5f5f5), recognising writes white text on fixedColours[1].
create_prompt() { test "$(count 145 47 400 20 f5f5f5)" -gt 0 && test "$(count 145 47 400 20 ffffff)" -eq 0; }
recognise_prompt() { test "$(count 145 47 400 20 ffffff)" -gt 0 && test "$(count 145 47 400 20 f5f5f5)" -eq 0; }
speaker_notice() {
    expect_eq "$1: speaker notice" \
        $'Aurelon\nThe PC Speaker is not able to play more than\none sound at a time.' "$(drv msgbox 10000)"
    drv answer OK
}
# Kind and style buttons outside Name input: "Melodic"/"Arpeggio" at (438, 282), "Harmonic" at
# (513, 282), 70 x 20.
FIRST_KIND="473 292" SECOND_KIND="548 292"

# With Name input (the shipped configuration's for both drills) the chosen button carries a black
# frame one pixel inside its edge: "MELODIC Intervals" (140, 125) and "HARMONIC Intervals"
# (140, 195), 150 x 30; "Arpeggio" (212, 275) and "Harmonic" (438, 275), 70 x 20.
framed() { test "$(pixel $1 $2)" = 000000; }
unframed() { ! framed "$@"; }

drv click "$T" 405 29    # the intervals drill: harmonic intervals at start
framed 141 210 || fail "HARMONIC Intervals is not marked chosen at start"
drv click "$T" 215 140
wait_until 10 framed 141 140
unframed 141 210 || fail "both interval kinds marked chosen"
drv click "$T" 215 210
speaker_notice "harmonic intervals, Name input"
wait_until 10 framed 141 210
unframed 141 140 || fail "both interval kinds marked chosen"
drv click "$T" 424 330   # Piano: the prompt shows the kind of each question
wait_until 10 recognise_prompt
drv click "$T" $FIRST_KIND
wait_until 10 create_prompt
shot "$T" intervals-melodic
drv click "$T" $SECOND_KIND
speaker_notice "harmonic intervals"
wait_until 10 recognise_prompt
shot "$T" intervals-harmonic

drv click "$T" 525 29    # the chords drill: harmonic style at start
speaker_notice "chords drill"
framed 439 285 || fail "Harmonic chords are not marked chosen at start"
drv click "$T" 247 285
wait_until 10 framed 213 285
unframed 439 285 || fail "both chord styles marked chosen"
drv click "$T" 473 285
wait_until 10 framed 439 285
drv click "$T" 424 330   # Piano
wait_until 10 recognise_prompt
drv click "$T" $FIRST_KIND
wait_until 10 create_prompt
shot "$T" chords-arpeggio
drv click "$T" $SECOND_KIND
wait_until 10 recognise_prompt
shot "$T" chords-harmonic

# --- 5. the chord's names in the answer-name box -------------------------------------------------
# Still the chords screen with Piano input and a question waiting. The box has one "x" per note of
# the chord, every 30 pixels from x 185 (paletteColours[11]); a found note's name replaces it in
# paletteColours[7] and stays there through a repaint.
# The "x" is drawn smoothed, so it shows as pixels that are not the box's fill (fixedColours[1]).
x_in_slot() { test "$(count $((183 + 30 * $1)) 286 12 12 9ba09a)" -lt 144; }
name_in_slot() { test "$(count $((185 + 30 * $1)) 284 28 16 1e212a)" -gt 0; }
# Every chord of level 3 (the shipped library's) has three notes: three slots, no fourth.
x_in_slot 0 && x_in_slot 1 && x_in_slot 2 || fail "the chord's answer-name box has no slot per note"
x_in_slot 3 && fail "the chord's answer-name box has a fourth slot"
name_in_slot 0 && fail "a name in the box before any answer"
# The chords' keyboard: white keys 24 wide from x 144, pressed at y 255; black keys at y 210.
chord_key_xy() {
    local octave=$((($1 - 48) / 12)) pc=$((($1 - 48) % 12))
    local -a white=(0 -1 1 -1 2 3 -1 4 -1 5 -1 6)
    if ((white[pc] >= 0)); then echo "$((144 + 24 * (7 * octave + white[pc]) + 12)) 255"
    else echo "$((144 + 24 * (7 * octave + white[pc - 1] + 1))) 210"; fi
}
for pitch in $(seq 48 76); do
    drv click "$T" $(chord_key_xy $pitch) right
    name_in_slot 0 && break
done
name_in_slot 0 || fail "no key of the keyboard named a note of the chord"
shot "$T" chord-name-found
level_cell 3             # the level chosen again: the whole window is painted anew
name_in_slot 0 || fail "the chord's found note lost its name in a repaint"
x_in_slot 1 && x_in_slot 2 || fail "the chord's slots after the found note went in a repaint"

# --- 4. beats per bar per rhythm level ------------------------------------------------------------
# Beat button b (2..7) is 16 x 16 at (508, 198 - 20 (b - 2)); the current one's label is white.
beat_label_white() { test "$(count 511 $((201 - 20 * ($1 - 2))) 10 11 ffffff)" -gt 0; }
current_beats() { beat_label_white "$1" && for b in 2 3 4 5 6 7; do [ $b = "$1" ] || ! beat_label_white $b || return 1; done; }
drv click "$T" 285 29    # the rhythm drill, level 3
wait_until 10 current_beats 4
drv click "$T" 516 126   # 6 beats for level 3
wait_until 10 current_beats 6
level_cell 5
wait_until 10 current_beats 4
drv click "$T" 516 146   # 5 beats for level 5
wait_until 10 current_beats 5
level_cell 3
wait_until 10 current_beats 6
shot "$T" rhythm-level-3-six-beats
level_cell 5
wait_until 10 current_beats 5

# The custom pattern chosen in the Rhythm dialog is what "N E W" plays: 432 / 36 = 12 pixels a
# tick, so the markers stand at x = 124 + 12 t for its onsets t and nowhere else on that grid.
level_cell 3
drv menu "$T" 109
drv wait-window "Options - Rhythm" 10000 >/dev/null
drv press "Options - Rhythm" 196          # one custom pattern
drv select "Options - Rhythm" 145 0
expect_eq "the custom pattern in the Rhythm dialog" "Steps" "$(drv text "Options - Rhythm" 145)"
drv press "Options - Rhythm" 1
drv wait-gone "Options - Rhythm" 10000
custom_markers() {
    local t got
    for ((t = 0; t < 36; t++)); do
        got=$(pixel $((124 + 12 * t)) 295)
        case $t in
        0 | 3 | 6 | 9 | 24) [ "$got" = ffffff ] || return 1 ;;
        *) [ "$got" != ffffff ] || return 1 ;;
        esac
    done
}
drv click "$T" 52 60     # N E W
wait_until 20 custom_markers
shot "$T" rhythm-custom-pattern

close_trainer
cmp scales.damaged scales.auc || fail "the damaged scales.auc was changed at exit"
cmp test.before test.t30 || fail "test.t30 was rewritten by a run without a test"

# --- 3. a read-only scale library is not rewritten at exit ---------------------------------------
# One scale whose set carries bits past the twelve pitch classes: read, it is repaired in memory,
# so a rewrite would change the file.
cp scales.shipped scales.auc
put_u16 scales.auc 0xF001 2
chmod a-w scales.auc
cp scales.auc scales.readonly
start_collecting_messages
# The configuration in use disappears meanwhile: nothing shows the settings are saved, so the close
# asks (No closes without saving).
mv default.c31 default.away
drv close "$T"
expect_contains "the close asks when the configuration cannot be read" "Some settings have changed." "$(drv msgbox 10000)"
drv answer No
drv wait-gone "$T" 20000
wait_exit "$PROGRAM_PID" 30
cmp scales.readonly scales.auc || fail "the read-only scales.auc was rewritten at exit"
true
