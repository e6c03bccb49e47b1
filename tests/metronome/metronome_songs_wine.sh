# Song programming under Wine: parts added through the dialog (with its "No Name" and "Replace?"
# questions), a song saved as a .sto file that loads back equal, and a damaged .sto that gives a
# message and changes nothing.
. "$SUITE_SOURCE/tests/metronome/metronome_common.sh"
cd Metronome

SONG_NAME=302 BARS=305 TEMPO=309 PART_NAME=315 ADD_PART=316 NEW_SONG=318 OPEN_SONG=319 SAVE_SONG=320

# Replaces the text of an edit field: click at its right end, rub out, type.
type_into() {
    local id=$1 text=$2 x y w h
    IFS=, read -r x y w h < <(drv controls "$SONGS" | awk -F'\t' -v id="$id" '$1 == id { print $5 }')
    drv click "$SONGS" $((x + w - 3)) $((y + h / 2)) >/dev/null
    drv chars "$SONGS" $'\b\b\b\b\b\b\b\b\b\b\b\b'"$text" >/dev/null
}
# Answers a file dialog with a name.
file_dialog() {
    local title=$1 name=$2
    drv wait-window "$title" 10000 >/dev/null
    drv chars "$title" "$name" >/dev/null
    drv key "$title" 13 >/dev/null  # Enter in the name box: the dialog's default button
    drv wait-gone "$title" 10000 >/dev/null
}
# "count name bars mode tempo numerator denominator | song name" of a song file.
describe() {
    python3 - "$1" <<'PY'
import struct, sys
b = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<H", b, 0)[0]
parts = []
for i in range(count):
    at = 2 + 44 * i
    name = b[at:at + 30].split(b"\0")[0].decode()
    bars, mode, fixed, frm, to, num, den = struct.unpack_from("<7H", b, at + 30)
    parts.append(f"{name} {bars} {mode} {fixed if mode == 0 else f'{frm}-{to}'} {num}/{den}")
print(len(b), count, "; ".join(parts), "|", b[2202:2458].split(b"\0")[0].decode())
PY
}

start_metronome
drv press "$W" $SONG_BUTTON >/dev/null
drv wait-window "$SONGS" 10000 >/dev/null
expect_eq "a new song" "new song" "$(drv text "$SONGS" $SONG_NAME)"

# A part needs a name.
type_into $PART_NAME ""
drv press "$SONGS" $ADD_PART >/dev/null
expect_eq "no name message" $'No Name\nPlease type in a name for this part...' "$(drv msgbox)"
drv answer OK >/dev/null

type_into $PART_NAME "Verse"
type_into $BARS "8"
type_into $TEMPO "96"
drv press "$SONGS" $ADD_PART >/dev/null

# The same name again asks first; No leaves the part as it was.
type_into $BARS "12"
drv press "$SONGS" $ADD_PART >/dev/null
expect_eq "replace question" $'Replace?\nThere is a part with the same name already. Replace?' "$(drv msgbox)"
drv answer No >/dev/null

drv press "$SONGS" $SAVE_SONG >/dev/null
file_dialog "Save As" "mysong"
wait_file mysong.sto
expect_eq "label after saving" "mysong.sto" "$(drv text "$SONGS" $SONG_NAME)"
expect_eq "saved song" "2458 2 Part1 100 0 120 4/4; Verse 8 0 96 4/4 | mysong.sto" "$(describe mysong.sto)"

# It loads back equal: saved again under another name, only the song name differs.
drv press "$SONGS" $NEW_SONG >/dev/null
expect_eq "new song" "new song" "$(drv text "$SONGS" $SONG_NAME)"
drv press "$SONGS" $OPEN_SONG >/dev/null
file_dialog "Open" "mysong.sto"
expect_eq "label after opening" "mysong.sto" "$(drv text "$SONGS" $SONG_NAME)"
drv press "$SONGS" $SAVE_SONG >/dev/null
file_dialog "Save As" "AGAIN.STO"
wait_file AGAIN.STO
cmp -n 2202 mysong.sto AGAIN.STO || fail "the song did not load back equal"
expect_eq "no second extension" "AGAIN.STO" "$(drv text "$SONGS" $SONG_NAME)"

# A damaged song file: a message, and the song in the dialog stays as it was.
drv press "$SONGS" $NEW_SONG >/dev/null
head -c 1000 mysong.sto >broken.sto
drv press "$SONGS" $OPEN_SONG >/dev/null
drv wait-window "Open" 10000 >/dev/null
drv chars "Open" "broken.sto" >/dev/null
drv key "Open" 13 >/dev/null
box=$(drv msgbox)
expect_contains "damaged file message" "broken.sto" "$box"
expect_contains "damaged file caption" "Open Song" "$box"
drv answer OK >/dev/null
expect_eq "song kept" "new song" "$(drv text "$SONGS" $SONG_NAME)"
drv press "$SONGS" $SAVE_SONG >/dev/null
file_dialog "Save As" "after"
expect_eq "the song kept its one part" "2458 1 Part1 100 0 120 4/4 | after.sto" "$(describe after.sto)"

drv press "$SONGS" 2 >/dev/null
drv wait-gone "$SONGS" 30000 >/dev/null
close_metronome
