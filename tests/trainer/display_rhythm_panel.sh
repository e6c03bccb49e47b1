# The rhythm drill's panel as the display draws it, in tests/trainer/display_window.exe: the drum
# and its sticks, the sliders, the "Metronome" and beat buttons, the tap line's markers and marks,
# the READ box; a drum hit and release, presses on the buttons and a drag of the tempo thumb.
# Colours are checked at fixed points and text only by counting the pixels of its colour (fonts
# differ from one Wine to another); the screenshots are kept for a person to look at.
#
# The window logs the panel's events ("tempo 120", "metronome on", "beats 5", "tap") in
# display_window.log.

copy_fixture tests/trainer/display_window.exe
copy_fixture generated/aurelon30_art/pal.bin
T="Aurelon display test"

BACKGROUND=9ba09a   # fixedColours[1]
TIP=afaeba          # fixedColours[8]
CASE=575c68         # fixedColours[10]
HIGHLIGHT=eee7ab    # fixedColours[9]
VALUE=c2bf99        # fixedColours[3]
DRUM_SHELL=d4413c   # bitmap 112 at (78, 45), the shell, as resources/aurelon30/art/pictures.py draws it
THUMB_RIDGE=e8e9ee  # THUMB at (8, 13)

pixel() { drv pixel "$T" "$1" "$2"; }
expect_pixel() { expect_eq "$1 at ($2, $3)" "$4" "$(pixel "$2" "$3")"; }
count() { drv count-colour "$T" "$@"; }
log_lines() { tr -d '\r' <display_window.log | grep -E '^(tempo|velocity|metronome|beats|tap)' | paste -sd' ' || true; }
# White pixels inside a beat button (2 pixels in from its edge, clear of its frame): its label.
white_label() { count $((508 + 2)) $((198 - 20 * ($1 - 2) + 2)) 12 12 ffffff; }

start_program display_window.exe rhythm drum midi pattern read
drv wait-window "$T" 90000 >/dev/null
shot "$T" rhythm-drum

# ---- the drum and the resting sticks ----
expect_pixel "drum picture" 304 154 $DRUM_SHELL
expect_pixel "left stick at rest" 230 70 000000
expect_pixel "right stick at rest" 340 70 000000
expect_pixel "left stick's tip" 268 71 $TIP
expect_pixel "dark line under the drum" 300 268 68645c
expect_pixel "light line under the drum" 300 270 adb6ac

# ---- controls ----
expect_pixel "tempo thumb at 100 (top 130)" 486 143 $THUMB_RIDGE
expect_pixel "click-volume thumb at 90 (top 127)" 546 140 $THUMB_RIDGE
expect_pixel "tempo value box" 481 69 $VALUE
expect_pixel "metronome button face" 480 228 $CASE
[ "$(count 478 220 76 16 $BACKGROUND)" -gt 0 ] || fail "the Metronome label is not drawn in the off colour"
[ "$(count 478 220 76 16 $HIGHLIGHT)" -eq 0 ] || fail "the Metronome label shows on before it is switched"
[ "$(white_label 4)" -gt 0 ] || fail "the current beats (4) are not labelled in white"
[ "$(white_label 5)" -eq 0 ] || fail "beats 5 is labelled as current"

# ---- tap line: markers, the green beat dot, navy tap marks, black evaluation marks ----
expect_pixel "pattern marker line at tick 12" 229 294 ffffff
expect_pixel "green dot of the second beat" 216 298 00c000
expect_pixel "navy tap mark" 200 280 000080
expect_pixel "a tap mark past the end drawn at 578" 578 280 000080
expect_pixel "nothing right of 578" 579 280 $BACKGROUND
expect_pixel "black evaluation mark" 330 280 000000
[ "$(count 137 221 33 30 000000)" -gt 0 ] || fail "the READ box shows no first unit"

# ---- the beat clock's hit and release: note 0 falls to the right stick ----
drv key "$T" 72 down
shot "$T" rhythm-drum-hit
expect_pixel "right stick striking" 339 82 000000
expect_pixel "right stick gone from rest" 340 70 $BACKGROUND
expect_pixel "left stick still at rest" 230 70 000000
drv key "$T" 72 up
expect_pixel "right stick lifted" 339 82 $BACKGROUND
expect_pixel "right stick back at rest" 340 70 000000

# ---- presses ----
drv click "$T" 500 225
[ "$(count 478 220 76 16 $HIGHLIGHT)" -gt 0 ] || fail "the Metronome label did not turn to the on colour"
drv click "$T" 515 145
[ "$(white_label 5)" -gt 0 ] || fail "beats 5 is not labelled as current after its press"
[ "$(white_label 4)" -eq 0 ] || fail "beats 4 kept its white label"
drv click "$T" 300 150
expect_eq "panel events" "metronome on beats 5 tap" "$(log_lines)"

# ---- a drag of the tempo thumb 20 pixels up: 120 beats per minute ----
before=$(count 480 68 30 18 000000)
thumb_face=$(pixel 485 150)
drv key "$T" 68
expect_eq "drag events" "metronome on beats 5 tap tempo 120 tempo 120 released" "$(log_lines)"
[ "$(count 480 68 30 18 000000)" != "$before" ] || fail "the tempo value box did not change with the drag"
expect_pixel "the thumb left its old place" 485 150 $CASE
expect_pixel "the thumb at its new place" 485 130 "$thumb_face"
shot "$T" rhythm-drum-dragged

# ---- a repaint keeps the tap line and the sliders ----
drv click "$T" 285 28
expect_pixel "green dot after a repaint" 216 298 00c000
expect_pixel "navy mark after a repaint" 200 280 000080
expect_pixel "thumb still at 120 after a repaint" 485 150 $CASE

# ---- Notation input: the writer takes the drum's place, the controls stay ----
drv click "$T" 550 330
shot "$T" rhythm-notation-panel
expect_pixel "no drum with Notation" 304 154 $BACKGROUND
[ "$(white_label 5)" -gt 0 ] || fail "the beat buttons are missing with Notation input"
digit=$(count 112 258 20 22 000000)
drv click "$T" 515 125
[ "$(count 112 258 20 22 000000)" != "$digit" ] || fail "the measure box's beat digit did not follow the beat button"

drv close "$T"
drv wait-gone "$T" 10000
