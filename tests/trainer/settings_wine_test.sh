# The option dialogs and custom editors, opened from the Options menu of the running trainer (no
# MIDI device here: the speaker path).
#
#   1. Each option dialog opens from its menu item with its caption and controls; a screenshot of
#      each is kept. A change confirmed with OK is in the next saved configuration (its bytes).
#   2. The same changes cancelled leave the next saved configuration byte for byte as before.
#   3. Editors: a custom scale saved in "Custom Scales" is offered by the Melody dialog and is in
#      scales.auc after the program ends; a melody and a rhythm pattern saved in their editors are
#      in their library files after OK, nothing is written after Cancel.

. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

# The trainer started past its no-MIDI message (waited for as long as a busy machine needs) and its
# intro.
start_settings_trainer() { start_trainer; }
# The drill tabs; the chords drill on the speaker first warns that chords cannot sound.
to_drill() {  # melody | rhythm | intervals | chords
    case $1 in
    melody) drv click "$T" 165 29 ;;
    rhythm) drv click "$T" 285 29 ;;
    intervals) drv click "$T" 405 29 ;;
    chords)
        drv click "$T" 525 29
        drv msgbox 10000 >/dev/null
        drv answer OK
        ;;
    esac
}
u16_at() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
u32_at() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }

# Opens the dialog of a menu command and waits for its caption.
open_dialog() {  # <command-id> <caption>
    drv menu "$T" "$1"
    drv wait-window "$2" 10000 >/dev/null
}
# Confirms (1) or cancels (2) a dialog and waits until it is gone.
close_dialog() {  # <caption> <button-id>
    drv press "$1" "$2"
    drv wait-gone "$1" 10000
}
# The ids of a dialog's controls, one line, sorted.
control_ids() { drv controls "$1" | cut -f1 | sort -n | uniq | tr '\n' ' '; }
expect_controls() {  # <caption> <id>...
    local caption=$1 ids
    shift
    ids=" $(control_ids "$caption")"
    for id in "$@"; do
        case "$ids" in *" $id "*) ;; *) fail "\"$caption\" has no control $id (it has:$ids)" ;; esac
    done
}
# Saves the configuration under a new name through the File menu.
save_configuration() {  # <file>
    drv menu "$T" 113
    drv wait-window "Save As" 90000 >/dev/null
    drv chars "Save As" "$1"
    drv key "Save As" 13
    wait_file "$1" 20
    drv wait-gone "Save As" 90000
}

start_settings_trainer
save_configuration before.c31

# --- 1. every option dialog: open, look, change, OK ---
open_dialog 101 "Options - General"
expect_controls "Options - General" 1 2 503 504 117 119 120 507 508
shot "Options - General" general >/dev/null
drv press "Options - General" 503          # Intro off
drv press "Options - General" 508          # Flats
close_dialog "Options - General" 1

open_dialog 108 "Options - Melody"
expect_controls "Options - Melody" 1 2 132 133 134 135 194 195 196 145 125 122 121 123 126 127
expect_eq "melody level shown" "Average" "$(drv text "Options - Melody" 125)"
expect_eq "scale of the Average level" "Chromatic" "$(drv text "Options - Melody" 121)"
shot "Options - Melody" melody >/dev/null
drv select "Options - Melody" 126 5        # Average: 6 notes per drill
drv select "Options - Melody" 125 6        # Beginner shows its own settings ...
expect_eq "Beginner's note count" "1" "$(drv text "Options - Melody" 126)"
drv select "Options - Melody" 121 2        # ... and takes the Minor scale
drv select "Options - Melody" 125 3        # back to Average: the edit is kept
expect_eq "Average's note count kept" "6" "$(drv text "Options - Melody" 126)"
close_dialog "Options - Melody" 1

to_drill rhythm
open_dialog 109 "Options - Rhythm"
expect_controls "Options - Rhythm" 1 2 345 346 347 348 144 110 1000 1021 117 138 107 108 194 195 196 145 142 143 111 1022 105 106 146 147 148 149
expect_eq "percussion names from midiperc.h" "Acoustic Snare" "$(drv text "Options - Rhythm" 1022)"
shot "Options - Rhythm" rhythm >/dev/null
drv press "Options - Rhythm" 108           # One: only the quarter note at the shown level
drv select "Options - Rhythm" 106 7        # other beat: note 42
close_dialog "Options - Rhythm" 1
to_drill melody

to_drill intervals
open_dialog 110 "Options - Intervals"
expect_controls "Options - Intervals" 1 2 244 245 246 123 126 127 125 101 102 103 810 106 117 119 120
shot "Options - Intervals" intervals >/dev/null
drv press "Options - Intervals" 120        # None: the harmonic set of the shown level
drv select "Options - Intervals" 123 1     # Melodic shows its own set (left as it was: see the bytes)
close_dialog "Options - Intervals" 1

to_drill chords
open_dialog 111 "Options - Chords"
expect_controls "Options - Chords" 1 2 244 245 246 121 122 123 124 205 206 239 240 238 207 236 241 242 248 249
shot "Options - Chords" chords >/dev/null
drv press "Options - Chords" 242           # None for the shown level
drv press "Options - Chords" 248           # fixed root
close_dialog "Options - Chords" 1
to_drill melody

open_dialog 122 "Sound choice"
expect_controls "Sound choice" 1 2 111 115 117 118 109 104 107
expect_eq "instrument names from midpatch.h" "Acoustic Grand Piano" "$(drv text "Sound choice" 109)"
shot "Sound choice" sound >/dev/null
drv select "Sound choice" 111 40           # the computer plays the violin (40)
close_dialog "Sound choice" 1

open_dialog 121 "MIDI settings"
expect_controls "MIDI settings" 1 2 110 102 105 104 125 127 423 425 424 567 569 568
expect_eq "evaluate key label" "B7" "$(drv text "MIDI settings" 567)"
expect_eq "speaker chosen" "PC Speaker" "$(drv text "MIDI settings" 110)"
shot "MIDI settings" midi >/dev/null
drv select "MIDI settings" 105 2           # channel 3
drv press "MIDI settings" 127              # use control keys
close_dialog "MIDI settings" 1

open_dialog 116 "Microphone Setup"
expect_controls "Microphone Setup" 1 2 102 103 104 111 105
shot "Microphone Setup" microphone >/dev/null
drv select "Microphone Setup" 104 6        # 7 cycles
drv select "Microphone Setup" 111 1        # Mezzo-Soprano
drv press "Microphone Setup" 105           # MIDI off with the microphone
close_dialog "Microphone Setup" 1

save_configuration changed.c31
expect_eq "intro off" 0 "$(u16_at changed.c31 326)"
expect_eq "sharps, flats" "0 1" "$(u16_at changed.c31 334) $(u16_at changed.c31 336)"
expect_eq "Average melody notes" 6 "$(u16_at changed.c31 $((502 + 2 * 3)))"
expect_eq "Beginner melody scale" 2 "$(u16_at changed.c31 $((488 + 2 * 6)))"
expect_eq "Average rhythm units" 1 "$(u32_at changed.c31 $((376 + 4 * 3)))"
expect_eq "other beat note" 42 "$(u16_at changed.c31 358)"
expect_eq "Average harmonic intervals" 0 "$(u16_at changed.c31 $((418 + 2 * 3)))"
expect_eq "Average melodic intervals kept" "$(u16_at before.c31 $((404 + 2 * 3)))" "$(u16_at changed.c31 $((404 + 2 * 3)))"
expect_eq "Average chords" 0 "$(u32_at changed.c31 $((432 + 4 * 3)))"
expect_eq "chord root fixed" 1 "$(u16_at changed.c31 542)"
expect_eq "computer instrument" 40 "$(u16_at changed.c31 324)"
expect_eq "MIDI channel" 2 "$(u16_at changed.c31 280)"
expect_eq "evaluate each note" 0 "$(u16_at changed.c31 290)"
expect_eq "microphone cycles" 6 "$(u16_at changed.c31 268)"
expect_eq "voice range" 1 "$(u16_at changed.c31 538)"
expect_eq "MIDI off with the microphone" 1 "$(u16_at changed.c31 274)"

# --- 2. the same kind of changes, cancelled: the configuration stays byte for byte ---
open_dialog 101 "Options - General"
drv press "Options - General" 504
close_dialog "Options - General" 2
open_dialog 108 "Options - Melody"
drv select "Options - Melody" 126 9
drv press "Options - Melody" 132
close_dialog "Options - Melody" 2
to_drill intervals
open_dialog 110 "Options - Intervals"
drv press "Options - Intervals" 119
drv press "Options - Intervals" 102
close_dialog "Options - Intervals" 2
to_drill chords
open_dialog 111 "Options - Chords"
drv press "Options - Chords" 241
drv press "Options - Chords" 206
close_dialog "Options - Chords" 2
to_drill melody
open_dialog 122 "Sound choice"
drv select "Sound choice" 109 12
close_dialog "Sound choice" 2
open_dialog 121 "MIDI settings"
drv select "MIDI settings" 105 9
close_dialog "MIDI settings" 2
open_dialog 116 "Microphone Setup"
drv select "Microphone Setup" 111 5
close_dialog "Microphone Setup" 2
to_drill rhythm
open_dialog 109 "Options - Rhythm"
drv press "Options - Rhythm" 107
close_dialog "Options - Rhythm" 2
to_drill melody
save_configuration cancelled.c31
cmp changed.c31 cancelled.c31 || fail "a cancelled dialog changed the configuration"

# --- 3. editors ---
# A control's x, y (client coordinates of its dialog).
control_at() {  # <caption> <id>
    drv controls "$1" | awk -F '\t' -v id="$2" '$1 == id { split($5, r, ","); print r[1], r[2]; exit }'
}
count_of() { u16_at "$1" 0; }
# How many records of a library (record size $2) belong to level $3.
level_records() {  # <file> <record-size> <level>
    local n=0 i
    [ -e "$1" ] || { echo 0; return; }
    for ((i = 0; i < $(count_of "$1"); i++)); do
        [ "$(u16_at "$1" $((2 + $2 * i)))" = "$3" ] && n=$((n + 1))
    done
    echo $n
}

# Custom Scales: C, E and G saved as "Triad" are offered by the Melody dialog.
scales_before=$(count_of scales.auc)
open_dialog 119 "Custom Scales"
expect_controls "Custom Scales" 1 108 107 440 1000 1011
for note in 1000 1004 1007; do drv press "Custom Scales" $note; done
shot "Custom Scales" scales >/dev/null
drv set-text "Custom Scales" 440 "Triad"
drv press "Custom Scales" 1
drv wait-gone "Custom Scales" 10000
expect_eq "scale library grew by one" $((scales_before + 1)) "$(count_of scales.auc)"
scale_at=$((2 + 32 * scales_before))
expect_eq "saved scale's notes (C, E, G)" 145 "$(u16_at scales.auc $scale_at)"
expect_eq "saved scale's name" "Triad" "$(dd if=scales.auc bs=1 skip=$((scale_at + 2)) count=5 status=none)"
open_dialog 108 "Options - Melody"
drv select "Options - Melody" 121 "$scales_before"
expect_eq "new scale in the Melody dialog" "Triad" "$(drv text "Options - Melody" 121)"
close_dialog "Options - Melody" 2

# Custom melodic lines: one note entered with the right button, saved, OK writes melodies.auc.
melodies_before=$(count_of melodies.auc)
open_dialog 120 "Custom - Melody"
expect_controls "Custom - Melody" 1 2 1456 120 1001 1002 1000 967 118 119 122 116 121
read -r px py <<<"$(control_at "Custom - Melody" 1000)"
drv click "Custom - Melody" $((px + 3)) $((py + 50)) right   # C3 (MIDI 48)
drv click "Custom - Melody" $((px + 18)) $((py + 50)) right  # D3 (MIDI 50)
shot "Custom - Melody" melody-editor >/dev/null
drv set-text "Custom - Melody" 118 "Two steps"
drv press "Custom - Melody" 121
close_dialog "Custom - Melody" 1
expect_eq "melody library grew by one" $((melodies_before + 1)) "$(count_of melodies.auc)"
melody_at=$((2 + 54 * melodies_before))
expect_eq "saved melody: level, count, notes" "3 2 48 50" \
    "$(od -An -tu2 -j $melody_at -N8 melodies.auc | xargs)"
expect_eq "saved melody's name" "Two steps" "$(dd if=melodies.auc bs=1 skip=$((melody_at + 24)) count=9 status=none)"
# The same with Cancel: memory and disk as before.
cp melodies.auc melodies.kept
open_dialog 120 "Custom - Melody"
drv click "Custom - Melody" $((px + 3)) $((py + 50)) right
drv set-text "Custom - Melody" 118 "Dropped"
drv press "Custom - Melody" 121
close_dialog "Custom - Melody" 2
open_dialog 120 "Custom - Melody"
close_dialog "Custom - Melody" 1          # OK writes the library: the cancelled melody is gone
cmp melodies.kept melodies.auc || fail "a melody saved and cancelled reached melodies.auc"

# Custom rhythm patterns: two units saved; the Rhythm dialog offers the pattern.
patterns_before=0
[ -e patterns.auc ] && patterns_before=$(count_of patterns.auc)
average_patterns=$(level_records patterns.auc 48 3)
open_dialog 117 "Custom Rhythm"
expect_controls "Custom Rhythm" 1 2 998 120 1000 1021 967 118 119 122 116 121
for unit in 1000 1003; do
    read -r ux uy <<<"$(control_at "Custom Rhythm" $unit)"
    drv click "Custom Rhythm" $((ux + 4)) $((uy + 4))
done
shot "Custom Rhythm" rhythm-editor >/dev/null
drv set-text "Custom Rhythm" 118 "Pair"
drv press "Custom Rhythm" 121
close_dialog "Custom Rhythm" 1
expect_eq "pattern library grew by one" $((patterns_before + 1)) "$(count_of patterns.auc)"
pattern_at=$((2 + 48 * patterns_before))
expect_eq "saved pattern: level, count, units" "3 2 0 3" "$(od -An -tu2 -j $pattern_at -N8 patterns.auc | xargs)"
to_drill rhythm
open_dialog 109 "Options - Rhythm"
drv press "Options - Rhythm" 196
drv select "Options - Rhythm" 145 "$average_patterns"
expect_eq "the new pattern in the Rhythm dialog" "Pair" "$(drv text "Options - Rhythm" 145)"
close_dialog "Options - Rhythm" 1
to_drill melody

# Custom chords: the first piano chord chosen, renamed and saved; OK writes chords.auc.
open_dialog 118 "Custom - Chords"
expect_controls "Custom - Chords" 1 2 1457 1001 1002 1000 440 441 442 1003 121
drv press "Custom - Chords" 1001
drv select "Custom - Chords" 440 0
shot "Custom - Chords" chord-editor >/dev/null
drv set-text "Custom - Chords" 440 "Third"
drv press "Custom - Chords" 121
close_dialog "Custom - Chords" 1
expect_eq "chord library size" $((60 * 37)) "$(stat -c %s chords.auc)"
expect_eq "saved chord's name" "Third" "$(dd if=chords.auc bs=1 skip=12 count=5 status=none)"

# --- the saved scale survives a restart ---
drv close "$T"
if drv msgbox 5000 >/dev/null; then drv answer No; fi
wait_exit "$PROGRAM_PID" 90
start_settings_trainer
open_dialog 108 "Options - Melody"
drv select "Options - Melody" 121 "$scales_before"
expect_eq "the custom scale after a restart" "Triad" "$(drv text "Options - Melody" 121)"
close_dialog "Options - Melody" 2
