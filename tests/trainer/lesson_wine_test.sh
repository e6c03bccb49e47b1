# What a student meets in a lesson, through the whole program under Wine (no MIDI device: the
# speaker path):
#   1. The hint dots on the melody drill's keyboard come with the easy levels and go with the hard
#      ones, drawn at once when the level cell is pressed.
#   2. The kind buttons of the intervals screen and the style buttons of the chords screen switch
#      the next question: its prompt above the staff is the create task's (dark on light) after
#      "Melodic" and "Arpeggio", the recognising task's (white on dark) after "Harmonic".
#      At those levels and with Name input, the boxes under the name pipes follow the level at once.
#   3. A damaged scale library is reported at start and left byte for byte as it was at exit; so is
#      a read-only one, which the exit would otherwise rewrite.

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

start_collecting_messages
expect_contains "the damaged library is reported" "scales.auc is damaged: 6 of its 20 records" "$start_messages"

# --- 1. hint dots on the melody keyboard (Piano input) ------------------------------------------
LIGHT_GREY=c0c0c0
# The dot of a white key k (0 = C3) is 6 x 6 at (144 + 24k + 10, 260 - 16).
dot_pixels() { count $((144 + 24 * $1 + 10)) 244 6 6 $LIGHT_GREY; }
level_cell() { drv click "$T" 50 $((304 + 16 * $1 + 8)); }
expect_eq "no hint dot on C4 at level 3" 0 "$(dot_pixels 7)"
level_cell 6
wait_until 10 test "$(dot_pixels 7)" -gt 0
shot "$T" hints-level-6
# C major from C4: C4 D4 E4 F4 G4 A4 B4 are white keys 7 to 13; C3 (0) and C5 (14) are outside.
for k in 7 8 9 10 11 12 13; do
    (($(dot_pixels $k) > 0)) || fail "level 6: no hint dot on white key $k"
done
for k in 0 6 14; do
    expect_eq "level 6: no hint dot on white key $k" 0 "$(dot_pixels $k)"
done
level_cell 2
wait_until 10 test "$(dot_pixels 7)" -eq 0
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

close_trainer
cmp scales.damaged scales.auc || fail "the damaged scales.auc was changed at exit"

# --- 3. a read-only scale library is not rewritten at exit ---------------------------------------
# One scale whose set carries bits past the twelve pitch classes: read, it is repaired in memory,
# so a rewrite would change the file.
cp scales.shipped scales.auc
put_u16 scales.auc 0xF001 2
chmod a-w scales.auc
cp scales.auc scales.readonly
start_collecting_messages
close_trainer
cmp scales.readonly scales.auc || fail "the read-only scales.auc was rewritten at exit"
true
