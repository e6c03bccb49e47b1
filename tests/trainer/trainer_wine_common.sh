# What the ear trainer's whole-program tests share: its title, starting it past the no-MIDI
# messages and its intro, and reading its pixels. Sourced by the scripts after tests/wine/lib.sh.

T="AURELON 3.0"

pixel() { drv pixel "$T" "$1" "$2"; }
expect_pixel() { expect_eq "$1 at ($2, $3)" "$4" "$(pixel "$2" "$3")"; }

# The instruction strip, inside its frame, and the colours drawn on it: the instruction and the
# intro's ticker in fixedColours[11], "- Click Mouse To Continue -" and the greeting in [9].
STRIP_TEXT=8a8eaa
STRIP_HIGHLIGHT=eee7ab
strip_count() { drv count-colour "$T" 110 360 478 55 "$1"; }

# Waits until the first paint is over, ending the intro when it plays: while the ticker runs under
# "- Click Mouse To Continue -", a left click on the strip ends it; then the greeting blinks and the
# strip shows the drill's instruction (its text, and nothing highlighted).
wait_first_paint() {
    local tries text lit
    for ((tries = 150; tries > 0; tries--)); do
        text=$(strip_count $STRIP_TEXT)
        lit=$(strip_count $STRIP_HIGHLIGHT)
        if [ "$text" -gt 0 ] && [ "$lit" -gt 0 ]; then
            drv click "$T" 112 412 >/dev/null
        elif [ "$text" -gt 0 ]; then
            return 0
        fi
        sleep 0.2
    done
    fail "the first paint did not end with the instruction on the strip (text $text, highlighted $lit pixels)"
}

# Waits (up to a minute) for the trainer's window, answering with OK the notices it shows before
# it (without a MIDI device it says so before its window shows).
wait_trainer_window() {
    local tries
    for ((tries = 300; tries > 0; tries--)); do
        if drv msgbox 100 >/dev/null 2>&1; then
            drv answer OK 4000
        elif drv wait-window "$T" 100 >/dev/null 2>&1; then
            return 0
        fi
    done
    fail "the trainer's window did not show within a minute"
}

# Starts aurelon30.exe from the dist copy and waits until its first paint (the intro, the greeting,
# the first question) is over.
start_trainer() {
    start_program aurelon30.exe
    wait_trainer_window
    wait_first_paint
}
