# The ear trainer's start as a user sees it: the splash box on the screen before the window, the
# intro's opening, the tune under "- Click Mouse To Continue -" with the ticker, a click that ends
# it, and then the drill's instruction. The splash and the greeting last a second at most, so each
# is also looked at held still in tests/trainer/display_window.exe. With the intro switched off the
# greeting comes alone; closing the window while the intro plays ends the program at once.
# Colours are checked at fixed points and text by counting the pixels of its colour (fonts differ
# from one Wine to another).
. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

SPLASH_BOX=6a7b8c   # the splash's own box colour (106, 123, 140)

put_u16() { printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }
# A pixel of the whole screen as rrggbb.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}
# The splash box is 250 x 300, centred on the 1024 x 768 screen: (387, 234) to (637, 534); this point
# is under its subtitle, inside its frames.
SPLASH_X=407 SPLASH_Y=484

stage_black() { [ "$(pixel 115 15)" = 000000 ] && [ "$(pixel 588 292)" = 000000 ]; }
# The opening: the black stage with the keyboard picture sliding on it, then the two keyboards.
opening_shown() { stage_black && (($(drv count-colour "$T" 240 10 217 250 000000) < 217 * 250)); }
tune_playing() { [ "$(strip_count $STRIP_TEXT)" -gt 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -gt 0 ]; }
greeting_shown() { [ "$(strip_count $STRIP_TEXT)" -eq 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -gt 100 ]; }
instruction_shown() { [ "$(strip_count $STRIP_TEXT)" -gt 0 ] && [ "$(strip_count $STRIP_HIGHLIGHT)" -eq 0 ]; }

# --- the splash: drawn on the screen, as tests/trainer/display_window.exe shows it and leaves it -----
copy_fixture tests/trainer/display_window.exe
start_program display_window.exe splash
splash_pid=$PROGRAM_PID
wait_until 90 grep -q splash display_window.log  # a start on a busy machine can take a while
expect_eq "splash box" $SPLASH_BOX "$(screen_pixel $SPLASH_X $SPLASH_Y)"
expect_eq "splash, its lit outer frame (the ramp's lightest)" a6b7c8 "$(screen_pixel 388 300)"
expect_eq "splash, its shaded outer frame (the ramp's darkest)" 2e3f50 "$(screen_pixel 636 300)"
outside=$(screen_pixel 380 300)
[ "$outside" != $SPLASH_BOX ] || fail "the splash is wider than its 250 pixels"
kill "$splash_pid"

# --- the greeting as the first paint blinks it, held on the strip by the same window ------------------
start_program display_window.exe melody piano greeting
greeting_pid=$PROGRAM_PID
T_SAVED=$T T="Aurelon display test"
drv wait-window "$T" 90000 >/dev/null
wait_until 10 greeting_shown
shot "$T" greeting
drv close "$T"
wait_exit "$greeting_pid" 10 || true
T=$T_SAVED

# --- in the trainer it comes after the start-up notice, and the window covers it ----------------------
start_program aurelon30.exe
first=$PROGRAM_PID
wait_trainer_window

# --- the intro's opening: the black stage with the keyboard picture, then the keyboards -------------
wait_until 20 opening_shown
shot "$T" intro-opening
[ "$(screen_pixel $SPLASH_X $SPLASH_Y)" != $SPLASH_BOX ] || fail "the window does not cover the splash"

# --- the tune: the ticker under the click prompt; a click ends it --------------------------------------
wait_until 20 tune_playing
shot "$T" intro-tune
drv click "$T" 112 412
wait_until 20 instruction_shown
shot "$T" after-intro
expect_pixel "the drill's keyboard: a white key" 160 220 f5f5f5
# The intro is over for good: a repaint shows the main screen, not the intro again.
drv menu "$T" 107
drv answer OK 5000
wait_until 10 instruction_shown
tune_playing && fail "the intro plays again after a repaint"

# --- closing while the intro plays ends the program at once ---------------------------------------------
drv close "$T"
wait_exit "$first" 90
start_program aurelon30.exe
second=$PROGRAM_PID
wait_trainer_window
wait_until 20 tune_playing
drv close "$T"
wait_exit "$second" 90

# --- with the intro off: the greeting alone, then the instruction ---------------------------------------
put_u16 default.c31 0 326
start_program aurelon30.exe
wait_trainer_window
wait_until 20 instruction_shown
stage_black && fail "the intro's stage shows with the intro off"
drv close "$T"
