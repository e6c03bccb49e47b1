# The ear trainer's window, menus, configurations and close question, run from a fresh dist/
# (no MIDI device under Wine: the speaker path).
title="AURELON 3.0"
. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"
menu_line() {  # the menu-items line of a command id
    printf '%s\n' "$items" | awk -F '\t' -v id="$1" '$1 == id'
}
input_ids() {  # the ids of the Input menu's items, in order, one line
    printf '%s\n' "$items" | awk -F '\t' '$1 == -1 { popup = $4 } popup == "&Input" && $1 != -1 { printf "%s ", $1 }'
}

# --- start in a folder that holds only what the product ships ---
start_program aurelon30.exe
first=$PROGRAM_PID
expect_eq "no-MIDI message at start" \
    $'Aurelon\nNo MIDI port detected!\nLet\'s use the speaker...\nThere is no sound card or\n the MIDI port is not installed.' \
    "$(drv msgbox 60000)"
drv answer OK
drv wait-window "$title" 90000
wait_first_paint
expect_eq "client size" "600 428" "$(drv client-size "$title")"
shot "$title" start
expect_contains "settings file names default.c31" "default.c31" "$(cat au31.cfg)"
[ ! -e test.t30 ] || fail "test.t30 must not be created at start"

# --- the menu of the melody drill ---
items=$(drv menu-items "$title")
for entry in $'112\t0\t0\t&Open configuration' $'113\t0\t0\t&Save configuration' $'102\t0\t0\t&Exit' \
    $'103\t1\t0\t&Piano' $'104\t0\t0\t&Guitar' $'105\t0\t0\t&Microphone' $'114\t0\t0\tN&otation' \
    $'115\t0\t0\t&Name' $'101\t0\t0\t    &General   ' $'122\t0\t0\t    &Sound choice' \
    $'121\t0\t0\t    MIDI &ports' $'116\t0\t0\t    M&icrophone settings' $'108\t0\t0\t    &Melody' \
    $'109\t0\t1\t    &Rhythm  ' $'110\t0\t1\t    &Intervals ' $'111\t0\t1\t    &Chords' \
    $'119\t0\t0\t    Custom Scales' $'120\t0\t0\t    Custom Melodic lines' \
    $'117\t0\t0\t    Custom Rhythm patterns' $'118\t0\t0\t    Custom Chords' $'106\t0\t0\t&Help' \
    $'107\t0\t0\t&About'; do
    expect_eq "menu item ${entry%%$'\t'*}" "$entry" "$(menu_line "${entry%%$'\t'*}")"
done
expect_eq "Input menu of the melody drill" "103 104 105 114 115 " "$(input_ids)"

# --- the rhythm drill's Input menu: Drum, Microphone, Notation ---
drv click "$title" 285 29
items=$(drv menu-items "$title")
expect_eq "Input menu of the rhythm drill" "216 105 114 " "$(input_ids)"
expect_eq "Drum is checked" $'216\t1\t0\tDrum' "$(menu_line 216)"
expect_eq "rhythm options enabled" $'109\t0\t0\t    &Rhythm  ' "$(menu_line 109)"
expect_eq "melody options greyed" $'108\t0\t1\t    &Melody' "$(menu_line 108)"
shot "$title" rhythm
# Back to the melody drill: Piano and Guitar return at the top.
drv click "$title" 165 29
items=$(drv menu-items "$title")
expect_eq "Input menu back in the melody drill" "103 104 105 114 115 " "$(input_ids)"
# The chords drill on the speaker warns that chords cannot sound.
drv click "$title" 525 29
expect_eq "speaker warning for chords" \
    $'Aurelon\nThe PC Speaker is not able to play more than\none sound at a time.' "$(drv msgbox 10000)"
drv answer OK
drv click "$title" 165 29

# --- input mode by menu: Guitar (the instruments follow the guitar) ---
drv menu "$title" 104
items=$(drv menu-items "$title")
expect_eq "Guitar checked" $'104\t1\t0\t&Guitar' "$(menu_line 104)"
expect_eq "Piano unchecked" $'103\t0\t0\t&Piano' "$(menu_line 103)"

# --- save a configuration through the menu, change a setting, open it again, save it again ---
drv menu "$title" 113
drv wait-window "Save As" 90000
drv chars "Save As" "lesson"
drv key "Save As" 13      # Enter: the default button (a BM_CLICK on it is not taken by Wine's dialog)
wait_file lesson.c31 20
expect_eq "saved configuration size" 560 "$(stat -c %s lesson.c31)"
expect_contains "settings file names the saved configuration" "lesson.c31" "$(cat au31.cfg)"
# Byte 530: the melody drill's input mode, Guitar (4); bytes 322 and 324: both instruments 25.
expect_eq "melody input mode in the file" 4 "$(od -An -tu2 -j530 -N2 lesson.c31 | tr -d ' ')"
expect_eq "instruments in the file" "25 25" "$(od -An -tu2 -j322 -N4 lesson.c31 | xargs)"
drv key "$title" 37            # Left: the computer's instrument 25 -> 24
drv menu "$title" 112
drv wait-window "Open" 90000
drv chars "Open" "lesson.c31"
drv key "Open" 13
drv wait-gone "Open" 90000
drv menu "$title" 113
drv wait-window "Save As" 90000
drv chars "Save As" "again.C31"
drv key "Save As" 13
wait_file again.C31 20
cmp lesson.c31 again.C31 || fail "a configuration opened and saved again differs from the file it came from"

# --- closing without a change asks nothing; with no test finished, no test levels are written ---
drv close "$title"
if drv msgbox 3000; then fail "closing without a change asked a question"; fi
wait_exit "$first" 90
[ ! -e test.t30 ] || fail "test.t30 was written at shut-down although no test finished in this run"

# --- after a change the close asks; Cancel keeps the program, No ends it ---
start_program aurelon30.exe
second=$PROGRAM_PID
drv msgbox 60000 >/dev/null
drv answer OK
drv wait-window "$title" 90000
wait_first_paint
drv key "$title" 38            # Up: my instrument changes, unsaved
drv close "$title"
expect_eq "close question" $'Aurelon - before quitting\nSome settings have changed.\nSave the new configuration?' \
    "$(drv msgbox 10000)"
drv answer Cancel
drv wait-window "$title" 30000
drv close "$title"
expect_eq "close question again" $'Aurelon - before quitting\nSome settings have changed.\nSave the new configuration?' \
    "$(drv msgbox 10000)"
drv answer No
drv wait-gone "$title" 90000
wait_exit "$second" 90
cmp lesson.c31 again.C31 || fail "answering No changed a configuration file"
