# The ear trainer's own window painted by the display: colours at fixed points of the main screen
# in the melody drill's input modes and in the rhythm drill, and a screenshot of each (kept for a
# person to look at). The bevel colours are checked against the pal.bin the program reads.

. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

BACKGROUND=9ba09a   # fixedColours[1]
STRIP=afaeba        # fixedColours[8]
HIGHLIGHT=eee7ab    # fixedColours[9]
KEY=f5f5f5          # fixedColours[7]
PICKER=c2bf99       # fixedColours[3]
WOOD=3a3520         # fixedColours[6]
STAFF=c2bcab        # fixedColours[14]

# Colour k of pal.bin as rrggbb.
pal_colour() { od -An -tx1 -j $(($1 * 3)) -N3 pal.bin | tr -d ' \n'; }

start_trainer
expect_eq "client size" "600 428" "$(drv client-size "$T")"
shot "$T" melody-piano

expect_pixel "background" 100 10 $BACKGROUND
expect_pixel "client bevel, lit edge: paletteColours[6] = pal.bin colour 127" 0 200 "$(pal_colour 127)"
expect_pixel "client bevel, shaded edge: paletteColours[0] = pal.bin colour 54" 599 200 "$(pal_colour 54)"
expect_pixel "level cell not chosen" 86 310 $STRIP
expect_pixel "the current input icon's frame (Piano)" 405 330 $HIGHLIGHT
expect_pixel "a tab not chosen" 230 22 $STRIP
expect_pixel "white key face" 160 220 $KEY
expect_pixel "black key" 167 200 000000
expect_pixel "pitch picker" 260 60 $PICKER

drv click "$T" 461 330   # Guitar
wait_until 10 eval '[ "$(pixel 180 170)" = $WOOD ]'
shot "$T" melody-guitar
expect_pixel "the Guitar icon is the current one" 442 330 $HIGHLIGHT

drv click "$T" 535 330   # Notation
wait_until 10 eval '[ "$(pixel 300 90)" = $STAFF ]'
shot "$T" melody-notation

drv click "$T" 572 330   # Name
wait_until 10 eval '[ "$(pixel 553 330)" = $HIGHLIGHT ]'
shot "$T" melody-name

drv click "$T" 285 28    # the rhythm drill: three input icons from x = 458
wait_until 10 eval '[ "$(pixel 420 330)" = $BACKGROUND ]'
shot "$T" rhythm
