# The ear trainer's start as a user sees it: the splash box on the screen before the window, the
# intro's first frame, the tune under "- Click Mouse To Continue -" with the ticker, a click that
# ends it, the blinking greeting and then the drill's instruction. With the intro switched off the
# greeting comes alone; closing the window while the intro plays ends the program at once.
# Colours are checked at fixed points and text by counting the pixels of its colour (fonts differ
# from one Wine to another).
. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

SPLASH_BOX=6a7b8c   # the splash's own box colour (106, 123, 140)

put_u16() { printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }
# A pixel of the whole screen as rrggbb.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}
# The splash box is 250 x 300, centred on the 1024 x 768 screen: (387, 234) to (637, 534); this point
# is under its subtitle, inside its frames.
SPLASH_X=407 SPLASH_Y=484

answer_notices() {
    for _ in 1 2 3; do
        drv msgbox 4000 >/dev/null || break
        drv answer OK 4000
    done
}
stage_black() { [ "$(pixel 115 15)" = 000000 ] && [ "$(pixel 588 292)" = 000000 ]; }
tune_playing() { [ "$(strip_count $STRIP_TEXT)" -gt 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -gt 0 ]; }
greeting_shown() { [ "$(strip_count $STRIP_TEXT)" -eq 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -gt 100 ]; }
instruction_shown() { [ "$(strip_count $STRIP_TEXT)" -gt 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -eq 0 ]; }

# --- the splash: drawn on the screen after the start-up notice, covered by the window --------------
start_program aurelon30.exe
first=$PROGRAM_PID
drv msgbox 60000 >/dev/null   # "No MIDI port detected!" comes before the splash
# The splash lasts 700 ms: the screen is watched from before the notice is answered until the
# window is there.
splash_log="$HARNESS_WORK/splash.txt"
(
    for ((i = 0; i < 200; i++)); do
        screen_pixel $SPLASH_X $SPLASH_Y >>"$splash_log"
        [ -e "$HARNESS_WORK/window-shown" ] && break
    done
) &
watcher=$!
drv answer OK
answer_notices
drv wait-window "$T" 20000 >/dev/null
touch "$HARNESS_WORK/window-shown"
wait "$watcher" || true
grep -qx $SPLASH_BOX "$splash_log" || fail "the splash box never showed at ($SPLASH_X, $SPLASH_Y); seen: $(sort -u "$splash_log" | paste -sd' ')"

# --- the intro's first frame: the black stage and the keyboard picture ------------------------------
wait_until 20 stage_black
[ "$(screen_pixel $SPLASH_X $SPLASH_Y)" != $SPLASH_BOX ] || fail "the window does not cover the splash"
# The picture (217 x 77 from (240, 10)) is not all black.
(($(drv count-colour "$T" 240 10 217 40 000000) < 217 * 40)) || fail "no keyboard picture on the stage"

# --- the tune: the ticker under the click prompt; a click ends it --------------------------------------
wait_until 20 tune_playing
shot "$T" intro-tune
drv click "$T" 112 412
wait_until 10 greeting_shown
shot "$T" greeting
wait_until 10 instruction_shown
shot "$T" after-intro
expect_pixel "the drill's keyboard: a white key" 160 220 f5f5f5
# The intro is over for good: a repaint shows the main screen, not the intro again.
drv menu "$T" 107
drv answer OK 5000
wait_until 10 instruction_shown
tune_playing && fail "the intro plays again after a repaint"

# --- closing while the intro plays ends the program at once ---------------------------------------------
drv close "$T"
wait_exit "$first" 30
start_program aurelon30.exe
second=$PROGRAM_PID
answer_notices
drv wait-window "$T" 20000 >/dev/null
wait_until 20 tune_playing
drv close "$T"
wait_exit "$second" 10

# --- with the intro off: the greeting alone, then the instruction ---------------------------------------
put_u16 default.c31 0 326
start_program aurelon30.exe
answer_notices
drv wait-window "$T" 20000 >/dev/null
wait_until 10 greeting_shown
stage_black && fail "the intro's stage shows with the intro off"
wait_until 10 instruction_shown
drv close "$T"
