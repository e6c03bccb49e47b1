# The ear trainer's main screen as the display paints it, in a window of its own
# (tests/trainer/display_window.exe): the frame, each drill and input mode, the score panel,
# and clicks on the keyboard, the fretboard, the staff and the name selection. Colours are checked
# at fixed points of the screen (not whole pictures: fonts differ from one Wine to another); the
# screenshots are kept for a person to look at.
#
# The window logs what it is asked to sound and to answer ("on 60", "answer 60") in
# display_window.log.

copy_fixture tests/trainer/display_window.exe
copy_fixture generated/aurelon30_art/pal.bin
T="Aurelon display test"

# Colours: the window background and the palette of pal.bin the art was drawn for.
BACKGROUND=9ba09a
LIT=eaecea          # paletteColours[6]
SHADE=686d78        # paletteColours[0]
HIGHLIGHT=eee7ab    # fixedColours[9]
DARK=474c59         # fixedColours[2]
KEY=f5f5f5          # fixedColours[7]
MARKER=c2bf99       # fixedColours[3], also the pitch picker
WOOD=3a3520         # fixedColours[6]
STAFF=c2bcab        # fixedColours[14]
PANEL=9e9faa        # fixedColours[4]
STRIP=afaeba        # fixedColours[8]

pixel() { drv pixel "$T" "$1" "$2"; }
expect_pixel() { expect_eq "$1 at ($2, $3)" "$4" "$(pixel "$2" "$3")"; }
answers() { tr -d '\r' <display_window.log | grep '^answer' | paste -sd' ' || true; }

# ---- melody, piano, level 5 (hint dots), no wave-in device ----
start_program display_window.exe melody piano level=5 nowavein
drv wait-window "$T" 90000 >/dev/null
expect_eq "client size" "600 428" "$(drv client-size "$T")"
shot "$T" melody-piano
expect_pixel "background" 100 10 $BACKGROUND
expect_pixel "client bevel, lit edge" 0 200 $LIT
expect_pixel "client bevel, shaded edge" 599 200 $SHADE
expect_pixel "instruction strip" 110 360 000000
expect_pixel "level cell" 86 310 $STRIP
expect_pixel "the current input icon's frame" 405 330 $HIGHLIGHT
expect_pixel "the grid over the microphone icon" 498 334 $DARK
expect_pixel "a tab not chosen" 230 22 $STRIP
expect_pixel "white key face" 160 220 $KEY
expect_pixel "black key" 167 200 000000
expect_pixel "marker on C4" 325 250 $MARKER
expect_pixel "hint dot on C3" 157 247 c0c0c0
expect_pixel "pitch picker" 260 60 $MARKER

# The microphone icon does nothing without a device.
drv click "$T" 498 330
expect_pixel "Piano still chosen" 405 330 $HIGHLIGHT

# Right clicks answer: a white key, a black key, the upper part of the E-F boundary (white F).
drv click "$T" 320 250 right
drv click "$T" 168 200 right
drv click "$T" 216 180 right
expect_eq "keyboard answers" "answer 60 answer 49 answer 53" "$(answers)"
shot "$T" melody-piano-answered

# A level cell chooses the level.
drv click "$T" 50 330
expect_pixel "level 1 shaded as current" 86 326 83829f

# ---- guitar ----
drv click "$T" 461 330
shot "$T" melody-guitar
expect_pixel "fretboard wood" 180 170 $WOOD
expect_pixel "the twelfth fret inside the board" 566 200 ffffff
expect_pixel "the board's edge" 568 200 000000
drv click "$T" 180 260 right   # string 5, fret 1: F2
drv click "$T" 560 160 right   # string 0, fret 12: E5
drv click "$T" 140 200 right   # string 2 open: G3
expect_eq "fretboard answers" "answer 60 answer 49 answer 53 answer 41 answer 76 answer 55" "$(answers)"

# ---- notation: placing a note draws it at its band ----
drv click "$T" 535 330
expect_pixel "panel before placing" 220 143 $STAFF
expect_pixel "no ledger before placing" 206 160 $STAFF
drv click "$T" 300 160         # middle C's band, lower part: C natural
shot "$T" melody-notation
expect_pixel "grey stem of the placed note" 220 143 808080
expect_pixel "ledger line of middle C" 206 160 000000
expect_pixel "no sharp before the note" 201 157 $STAFF
drv click "$T" 300 160 right
expect_contains "notation answer" "answer 60" "$(answers)"

# ---- name buttons: a check box press ticks the pipe ----
drv click "$T" 572 330
expect_pixel "C sharp box unticked" 219 237 ffffff
drv click "$T" 222 236
expect_pixel "C sharp box ticked" 219 237 000000
shot "$T" melody-name

# ---- rhythm drill, notation: the rhythm writer ----
drv click "$T" 285 28
drv click "$T" 550 330
shot "$T" rhythm-notation
expect_pixel "rhythm unit button face" 127 59 $PANEL
expect_pixel "three icons in the rhythm drill: none at 406" 420 330 $BACKGROUND
drv click "$T" 495 330        # microphone: nothing without a device
drv click "$T" 550 330
expect_pixel "rhythm row ends with notation" 531 330 $HIGHLIGHT

# ---- intervals and chords ----
drv click "$T" 400 28
shot "$T" intervals-piano
drv click "$T" 572 330
shot "$T" intervals-name
drv click "$T" 520 28
shot "$T" chords-name
drv click "$T" 535 330
shot "$T" chords-notation
expect_pixel "double bar before the chord column" 468 150 808080

# ---- the score panel ----
drv click "$T" 50 275
shot "$T" score
expect_pixel "score panel" 60 80 $PANEL
expect_pixel "score panel separator" 100 110 000000
drv click "$T" 300 333
expect_pixel "the panel is gone" 100 10 $BACKGROUND
[ "$(pixel 60 80)" != "$PANEL" ] || fail "the score panel stayed up after Continue"

drv close "$T"
drv wait-gone "$T" 10000
