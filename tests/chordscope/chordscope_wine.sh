# chordscope under Wine: the window and its geometry, three clicks naming C major, the library
# saved and recalled through the menus and the name box, kept across a restart, deleted; damaged
# library files do not stop the program. Run by tests/wine/harness.sh (see tests/wine/lib.sh).

W=Chordscope
RESULT=1001 NAME_BOX=1002 PLAY=1003 CLEAR=1004 SAVE=1005 DELETE=1006 UP=1008
STANDARD=1009
IDM_FLATS=211 IDM_SHARPS=210 IDM_ARPEGGIO_FAST=217 IDM_PROGRAM_FIRST=1200 IDM_RECALL_FIRST=3000
ROOT_RED=d21414 MARK_BLUE=143cc8

# Centre of a string's position: x from the fret table (nut zone 68..103, then 43, 41, 39... pixels),
# y from the rows 20 pixels apart with string 5 on top at y = 29.
pos_x() {
    local p=$1 x=103 w=43 f
    [ "$p" -eq 0 ] && { echo 85; return; }
    for ((f = 1; f < p; f++)); do x=$((x + w)); w=$((w - 2)); done
    echo $(((2 * x + w) / 2))
}
row_y() { echo $((29 + (5 - $1) * 20)); }
click_note() { drv click "$W" "$(pos_x "$2")" "$(row_y "$1")" >/dev/null; }
result() { drv text "$W" $RESULT; }

start_program chordscope.exe
drv wait-window "$W" 90000 >/dev/null
expect_eq "client area" "540 380" "$(drv client-size "$W")"
controls=$(drv controls "$W")
for label in Play Clear Save Delete Standard; do expect_contains "button $label" "$label" "$controls"; done
expect_eq "open low string label" "E" "$(drv text "$W" 1020)"

# C on the A string's third fret, E on the D string's second, the open G string.
click_note 1 3
expect_eq "one note" "C" "$(result)"
click_note 2 2
expect_eq "two notes" "Major third" "$(result)"
click_note 3 0
expect_eq "three notes" "C Major" "$(result)"
expect_eq "proposed name" "Major" "$(drv text "$W" $NAME_BOX)"
expect_eq "a mark before playing" "$MARK_BLUE" "$(drv pixel "$W" "$(pos_x 3)" "$(row_y 1)")"
# Any key plays the chord; the root's mark then turns red, the third's stays blue.
drv key "$W" 32 both >/dev/null
expect_eq "root mark after Play" "$ROOT_RED" "$(drv pixel "$W" "$(pos_x 3)" "$(row_y 1)")"
expect_eq "third mark after Play" "$MARK_BLUE" "$(drv pixel "$W" "$(pos_x 2)" "$(row_y 2)")"
shot "$W" c-major >/dev/null

# Save through the File menu, then recall it from the menu's list.
drv menu "$W" $SAVE >/dev/null
expect_contains "the library in the menu" "$IDM_RECALL_FIRST	" "$(drv menu-items "$W" | grep -P '\tMajor$')"
drv press "$W" $CLEAR >/dev/null
expect_eq "cleared" "" "$(result)"
drv menu "$W" $IDM_RECALL_FIRST >/dev/null
expect_eq "recalled" "C Major" "$(result)"
expect_eq "recalled note on the board" "$ROOT_RED" "$(drv pixel "$W" "$(pos_x 3)" "$(row_y 1)")"

# Transpose up, flats: the name stays, under the new root.
drv press "$W" $UP >/dev/null
expect_eq "transposed" "C# Major" "$(result)"
drv menu "$W" $IDM_FLATS >/dev/null
expect_eq "flats" "Db Major" "$(result)"
expect_contains "Flats checked" "1	0	&Flats" "$(drv menu-items "$W" | grep '&Flats')"
drv menu "$W" $IDM_SHARPS >/dev/null

# Options: an instrument and a play mode carry their check marks.
drv menu "$W" $((IDM_PROGRAM_FIRST + 25)) >/dev/null
expect_contains "program 25 checked" "1	0	Acoustic Guitar (steel)" "$(drv menu-items "$W")"
drv menu "$W" $IDM_ARPEGGIO_FAST >/dev/null
expect_contains "fast arpeggio checked" "1	0	&Fast" "$(drv menu-items "$W")"

# Retuning: the low string's left arrow lowers it a semitone and clears the chord.
drv click "$W" 9 "$(row_y 0)" >/dev/null
expect_eq "low string tuned down" "D#" "$(drv text "$W" 1020)"
expect_eq "retuning clears" "" "$(result)"
drv press "$W" $STANDARD >/dev/null
expect_eq "standard tuning" "E" "$(drv text "$W" 1020)"
[ -f chordseek.html ] || fail "the help page is not shipped beside the program"

# Fewer than three notes is no chord.
drv press "$W" $CLEAR >/dev/null
click_note 0 0
drv menu "$W" $SAVE >/dev/null  # returns once the message box is open
box=$(drv msgbox 10000)
expect_eq "not a chord" "Saving Chords Only
This is not a chord! it should be 3 or more notes..." "$box"
drv answer OK >/dev/null

# A second chord, A minor (open A, C on the B string, open high E), saved from the button.
drv press "$W" $CLEAR >/dev/null
click_note 1 0
click_note 4 1
click_note 5 0
expect_eq "A minor" "A minor" "$(result)"
drv press "$W" $SAVE >/dev/null
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 90
expect_eq "library size" 82 "$(stat -c %s chordsdb.bin)"
expect_eq "options size" 28 "$(stat -c %s gcf2.dat)"
# Standard tuning, sharps, letters, program 25, fast arpeggio.
expect_eq "options file" "10001500 1a001f00 23002800 00000000 00000000 19000000 03000000" \
    "$(od -An -tx1 -v gcf2.dat | tr -d ' \n' | sed 's/.\{8\}/& /g;s/ $//')"

# After a restart the library is there; the name box's list recalls by keyboard.
start_program chordscope.exe
drv wait-window "$W" 90000 >/dev/null
drv click "$W" 200 205 >/dev/null  # into the name box
drv key "$W" 40 both >/dev/null     # down: the first entry
expect_eq "recalled from the list" "C Major" "$(result)"
drv key "$W" 40 both >/dev/null
expect_eq "next entry" "A minor" "$(result)"

# Delete the selected chord after confirming.
drv press "$W" $DELETE >/dev/null
box=$(drv msgbox 10000)
expect_eq "delete question" "Make sure
Delete this chord?" "$box"
drv answer Yes >/dev/null
expect_eq "line cleared after delete" "" "$(result)"
expect_eq "one chord left" 1 "$(drv menu-items "$W" | grep -cP '^300[0-9]\t')"
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 90
expect_eq "library after delete" 42 "$(stat -c %s chordsdb.bin)"

# A damaged library: the count promises five chords, the file holds one and a half.
{ printf '\005\000'; tail -c 40 chordsdb.bin; tail -c 40 chordsdb.bin | head -c 20; } >damaged.bin
mv damaged.bin chordsdb.bin
start_program chordscope.exe
drv wait-window "$W" 90000 >/dev/null
expect_contains "damage reported" "damaged" "$(drv msgbox 90000)"
drv answer OK >/dev/null
drv menu "$W" $IDM_RECALL_FIRST >/dev/null
expect_eq "the chord really there" "C Major" "$(result)"
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 90
expect_eq "rewritten with the one chord" 42 "$(stat -c %s chordsdb.bin)"

# Random bytes, and a file of one byte: the program starts and works.
head -c 3001 /dev/urandom >chordsdb.bin
printf '\377\377\377' >gcf2.dat
start_program chordscope.exe
drv wait-window "$W" 90000 >/dev/null
# The warnings come once the window is up, one after the other: the damaged library always, the
# options perhaps. Each next one is open by the time the answer to the last has been handled.
drv msgbox 90000 >/dev/null
drv answer OK >/dev/null
for _ in 1 2; do drv msgbox 3000 >/dev/null && drv answer OK >/dev/null || break; done
click_note 1 3
click_note 2 2
click_note 3 0
expect_eq "works after random bytes" "C Major" "$(result)"
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 90
printf '\001' >chordsdb.bin
start_program chordscope.exe
drv wait-window "$W" 90000 >/dev/null
drv msgbox 90000 >/dev/null   # a one-byte library is reported as damaged
drv answer OK >/dev/null
expect_eq "empty list" "(none saved)" "$(drv menu-items "$W" | grep -o '(none saved)')"
shot "$W" after-damage >/dev/null
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 90
