# The settings dialog under Wine: its two painted tabs switch pages, "Wave" changes the sound (kept
# in m.dat), the meter editor saves a new meter into cm.dat, and Cancel puts the meter list back
# exactly, whatever was added or deleted.
. "$SUITE_SOURCE/tests/metronome/metronome_common.sh"
cd Metronome

MIDI=201 WAVE=202 SPEAKER=203 DOWN_MIDI=205 DOWN_WAVE=206 COUNTING=221
TOTALS=231 METERS=232 DELETE=233 ADD_2=236 ADD_3=237 SAVE=241 LINE=242

open_settings() {
    drv click "$W" 129 345 >/dev/null
    drv wait-window "$SETTINGS" 10000 >/dev/null
}
visible() { drv controls "$SETTINGS" | awk -F'\t' -v id="$1" '$1 == id { print $3 $4 }'; }

start_metronome
open_settings
shot "$SETTINGS" sound-page >/dev/null
expect_eq "MIDI list on the Sound page" "11" "$(visible $DOWN_MIDI)"
expect_eq "no wave list in MIDI mode" "01" "$(visible $DOWN_WAVE)"
expect_eq "counting voice disabled in MIDI mode" "10" "$(visible $COUNTING)"

# Wave sounds: the wave lists show, the speaker box is off limits, the counting voice can be used.
drv press "$SETTINGS" $WAVE >/dev/null
expect_eq "wave list in wave mode" "11" "$(visible $DOWN_WAVE)"
expect_eq "MIDI list hidden" "01" "$(visible $DOWN_MIDI)"
expect_eq "speaker disabled in wave mode" "10" "$(visible $SPEAKER)"
expect_eq "counting voice enabled" "11" "$(visible $COUNTING)"

# The painted tab "Irregular Meters" shows the other page.
drv click "$SETTINGS" 170 15 >/dev/null
expect_eq "totals on the meter page" "11" "$(visible $TOTALS)"
expect_eq "sound controls hidden" "01" "$(visible $MIDI)"
shot "$SETTINGS" meter-page >/dev/null

# The editor: 2, 2, 3 reads 7 = 2+2+3 and is saved as a meter of total 7.
drv press "$SETTINGS" $ADD_2 >/dev/null
drv press "$SETTINGS" $ADD_2 >/dev/null
drv press "$SETTINGS" $ADD_3 >/dev/null
expect_eq "editor line" "7 = 2+2+3" "$(drv text "$SETTINGS" $LINE)"
drv press "$SETTINGS" $SAVE >/dev/null
expect_eq "editor cleared" "0 = 0" "$(drv text "$SETTINGS" $LINE)"
drv click "$SETTINGS" 30 15 >/dev/null
expect_eq "back on the Sound page" "11" "$(visible $WAVE)"
drv press "$SETTINGS" 1 >/dev/null
drv wait-gone "$SETTINGS" 30000 >/dev/null
close_metronome
expect_eq "wave mode saved" "1" "$(u16_at m.dat 52)"
expect_eq "three meters" "3" "$(head -c 1 cm.dat)"
expect_eq "the new meter's name" "2+2+3" "$(dd if=cm.dat bs=1 skip=$((4 + 2 * 132 + 80)) count=5 status=none)"
cp cm.dat cm-before.dat

# Cancel: delete a meter of total 5, add another meter, change the mode; all of it goes back.
start_metronome
open_settings
drv press "$SETTINGS" $MIDI >/dev/null
drv click "$SETTINGS" 170 15 >/dev/null
drv press "$SETTINGS" $DELETE >/dev/null
drv press "$SETTINGS" $ADD_3 >/dev/null
drv press "$SETTINGS" $ADD_3 >/dev/null
drv press "$SETTINGS" $SAVE >/dev/null
drv press "$SETTINGS" 2 >/dev/null
drv wait-gone "$SETTINGS" 30000 >/dev/null
close_metronome
cmp cm.dat cm-before.dat || fail "Cancel did not put the meter list back"
expect_eq "wave mode kept after Cancel" "1" "$(u16_at m.dat 52)"
