# The ear trainer hears the student sing. Tones rendered by sox are played into the PulseAudio null
# sink whose monitor is the default source, so they reach the running trainer's microphone.
#
#   1. The melody drill with Microphone input and one-note melodies: each pitch class is sung in
#      turn (C4 .. B4) until the answer is "Correct!"; the pitch scale's pointer must stand at the
#      sung note before Space evaluates it, and every other note sung is "WRONG!".
#      After OK in "Microphone Setup" with a changed setting (capture closed and opened again), the
#      pointer still follows two notes sung.
#   2. The rhythm drill with Microphone input: four sung syllables after the pattern are four taps,
#      judged by Enter with a mark for each on the tap line.

. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

TEAL=008080
DARK_RED=c00000
POINTER=800000          # the pitch scale's pointer, and the EVALUATE button's dot
LINE=(112 306 210 32)   # the answer line

line_count() { drv count-colour "$T" "${LINE[@]}" "$1"; }
put_u16() { printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }

# A sine at MIDI note $1 for $2 seconds, 16-bit mono at 44,100 Hz.
tone_file() {
    local file=$HARNESS_WORK/note-$1.wav
    [ -f "$file" ] || sox -n -r 44100 -c 1 -b 16 "$file" synth "$2" sine "$(awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }')" gain -4
    echo "$file"
}

# The pointer of the pitch scale stands at detector note $1 (semitones above C2), give or take the
# deviation: x = 156 + 8 x note.
pointer_at() {
    local x=$((156 + 8 * $1))
    (($(drv count-colour "$T" $((x - 2)) 152 5 10 $POINTER) > 0))
}

SINGER=
sing() {
    paplay --device=out "$(tone_file "$1" 12)" &
    SINGER=$!
}
stop_singing() {
    [ -n "$SINGER" ] || return 0
    kill "$SINGER" 2>/dev/null || true
    wait "$SINGER" 2>/dev/null || true
    SINGER=
}

# --- the fixture configuration ----------------------------------------------------------------
put_u16 default.c31 0 282   # auto-start off
put_u16 default.c31 0 328   # voice comments off
put_u16 default.c31 1 508   # one-note melodies at level 3
start_trainer

# --- 1. a sung melody note -------------------------------------------------------------------
drv menu "$T" 105           # Input: Microphone
wait_until 10 eval '[ "$(pixel 245 246)" = $POINTER ]'   # the panel is up (EVALUATE's dot)
shot "$T" melody-microphone-panel

seen_wrong=0 seen_right=0
for question in 1 2 3; do
    for pc in $(seq 0 11); do
        midi=$((60 + pc))
        sing $midi
        wait_until 15 pointer_at $((midi - 36))
        drv key "$T" 32         # Space: evaluate the sung note
        stop_singing
        if (($(line_count $TEAL) > 0)); then
            echo "question $question: right at MIDI $midi"
            seen_right=1
            break
        fi
        (($(line_count $DARK_RED) > 0)) || fail "MIDI $midi sung: neither Correct! nor WRONG! on the answer line"
        seen_wrong=1
    done
    ((seen_right)) || fail "no sung pitch class was graded Correct!"
    ((seen_wrong)) && break
    # The first note sung was right: ask again until a wrong one has been heard too.
    seen_right=0
    drv click "$T" 52 60    # N E W
done
((seen_wrong)) || fail "no sung note was graded WRONG!"
shot "$T" melody-sung-correct

# --- the microphone dialog's OK with changed settings reopens capture, which goes on hearing ------
drv menu "$T" 116
drv wait-window "Microphone Setup" 10000 >/dev/null
drv select "Microphone Setup" 104 5     # "6" cycles
drv press "Microphone Setup" 1
drv wait-gone "Microphone Setup" 10000
for midi in 61 66; do
    sing $midi
    wait_until 15 pointer_at $((midi - 36))
    stop_singing
done

# --- 2. sung syllables as taps ---------------------------------------------------------------------
drv click "$T" 285 28       # the rhythm drill; its pattern plays
drv menu "$T" 105           # Input: Microphone, which opens the device (a new pattern plays)
# The level column shows (its face is fixedColours[3]) where the drum was.
wait_until 10 eval '[ "$(drv count-colour "$T" 278 100 16 20 c2bf99)" -gt 0 ]'
syllables=$HARNESS_WORK/syllables.wav
sox -n -r 44100 -c 1 -b 16 "$HARNESS_WORK/ta.wav" synth 0.15 sine 220 gain -2
sox -n -r 44100 -c 1 -b 16 "$HARNESS_WORK/rest.wav" trim 0 0.45
sox "$HARNESS_WORK/ta.wav" "$HARNESS_WORK/rest.wav" "$HARNESS_WORK/ta.wav" "$HARNESS_WORK/rest.wav" \
    "$HARNESS_WORK/ta.wav" "$HARNESS_WORK/rest.wav" "$HARNESS_WORK/ta.wav" "$HARNESS_WORK/rest.wav" "$syllables"
paplay --device=out "$syllables"
drv key "$T" 13             # Enter judges the taps
marks=$(drv count-colour "$T" 110 275 470 10 000000)
# Each tap is a mark 10 pixels high: four syllables, four marks (a tap past the pattern's onsets
# is drawn at the line's end, so at least three stand apart).
((marks >= 30)) || fail "sung syllables: $marks black pixels of marks on the tap line (expected at least 3 marks)"
results=$(($(line_count $TEAL) + $(line_count $DARK_RED)))
((results > 0)) || fail "sung syllables: Enter showed no result"
shot "$T" rhythm-sung
