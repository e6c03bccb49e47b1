# The vocal remover as a user drives it under Wine: a song loaded through the Load button and the
# file dialog (its lyrics strip lit by the song's USLT frame), the voice removed, the backing saved
# as WAV and as MP3 from the save menu and read back with sox and mpg123, the key raised three
# semitones and the re-keyed song saved, a take recorded from the null sink's monitor while the
# backing plays and saved mixed; the working files of a crashed copy are removed at start and the
# program's own at exit.
W=Voxstrip
P="Voxstrip - please wait"

# A song: a centred "voice" at 330 Hz and a guitar at 1 kHz on the left only, with lyrics.
sox -n -r 44100 -c 2 -b 16 voice.wav synth 6 sine 330 vol 0.3
sox -n -r 44100 -c 2 -b 16 guitar.wav synth 6 sine 1000 vol 0.3 remix 1 0
sox -m -v 1 voice.wav -v 1 guitar.wav song.wav
lame --quiet -b 192 song.wav song.mp3
id3v2 -2 -t "Song" --USLT "Words:First line of the song$(printf '\r\n')Second line here:eng" song.mp3 >/dev/null

rms() { sox "$1" -n remix "$2" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'; }
frequency() { sox "$1" -n remix "$2" stat 2>&1 | awk '/Rough +frequency/ { print $3 }'; }
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# Answers a file dialog with a name.
file_dialog() {
    drv wait-window "$1" 20000 >/dev/null
    drv chars "$1" "$2" >/dev/null
    drv key "$1" 13 >/dev/null
    drv wait-gone "$1" 20000 >/dev/null
}
# Waits until the progress dialog of a job has closed.
job_done() { drv wait-gone "$P" 120000 >/dev/null; }
# Waits until a save is over: its file is there and its progress dialog has closed. The file comes
# first: the save dialog can close before the progress dialog opens, and the file can appear while
# the progress dialog still holds the main window disabled.
saved() {
    wait_file "$1" 60
    job_done
}

# A crashed copy's folder, whose lock file is gone.
temp=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -name Temp | head -n 1)
[ -n "$temp" ] || fail "no temporary folder in the Wine prefix"
mkdir -p "$temp/voxstrip.999999"
touch "$temp/voxstrip.999999/Old_qmtemp.wav"

start_program voxstrip.exe
drv wait-window "$W" 30000 >/dev/null
expect_eq "window size" "337 233" "$(drv client-size "$W")"
wait_until 10 test ! -e "$temp/voxstrip.999999"
own=$(find "$temp" -maxdepth 1 -type d -name 'voxstrip.*' | head -n 1)
[ -n "$own" ] || fail "the program made no working folder in $temp"

# Nothing to save and nothing to mail yet.
drv click "$W" 30 215 >/dev/null
expect_eq "nothing to save" $'No Save\nThere is nothing to save!\nRemove Vocals and/or Record yourself...' "$(drv msgbox)"
drv answer OK >/dev/null
drv click "$W" 90 215 >/dev/null
expect_eq "nothing to mail" $'No email\nThere is no file to email!\nSave your Recording or Voice removed track...' "$(drv msgbox)"
drv answer OK >/dev/null

# --- Load through the button and the file dialog.
drv press "$W" 8 >/dev/null
file_dialog Open "$(winpath "$PWD/song.mp3")"
job_done
lyrics_lit() { [ "$(drv pixel "$W" 43 25)" = e4e494 ]; }
wait_until 30 lyrics_lit
[ -e songinfo.txt ] || fail "the lyrics were not written to songinfo.txt"
expect_contains "songinfo.txt" "First line of the song" "$(cat songinfo.txt)"
[ -n "$(find "$own" -iname 'song_qmtemp.wav')" ] || fail "no working song in $own"
shot "$W" loaded >/dev/null

# --- Remove the voice; save the backing as WAV and as MP3.
drv press "$W" 9 >/dev/null
job_done
backing_made() { [ -n "$(find "$own" -iname 'song00_qmtemp.wav')" ]; }
wait_until 30 backing_made
drv menu "$W" 40001 >/dev/null
file_dialog "Save As" "backing.wav"
saved backing.wav
expect_eq "backing channels" 2 "$(soxi -c backing.wav)"
expect_eq "backing rate" 44100 "$(soxi -r backing.wav)"
between "$(soxi -D backing.wav)" 5.9 6.2 || fail "the backing lasts $(soxi -D backing.wav) s, not 6 s"
right=$(rms backing.wav 2) left=$(rms backing.wav 1)
between "$right" 0 0.02 || fail "the centred voice is still there: right channel RMS $right"
between "$left" 0.15 0.3 || fail "the guitar on the left is lost: left channel RMS $left"

drv menu "$W" 40001 >/dev/null
file_dialog "Save As" "backing.mp3"
saved backing.mp3
mpg123 -q -w backing_mp3.wav backing.mp3 || fail "mpg123 cannot read the saved MP3"
between "$(soxi -D backing_mp3.wav)" 5.9 6.2 || fail "the MP3 lasts $(soxi -D backing_mp3.wav) s, not 6 s"
between "$(rms backing_mp3.wav 2)" 0 0.03 || fail "the MP3's right channel is not quiet"
shot "$W" removed >/dev/null

# --- Three semitones up: the voice at 330 Hz is sung at 392 Hz in the saved song.
drv press "$W" 10 >/dev/null
drv wait-window "Key and Tempo" 10000 >/dev/null
drv set-text "Key and Tempo" 1014 3 >/dev/null
drv press "Key and Tempo" 1 >/dev/null
job_done
drv menu "$W" 40002 >/dev/null
file_dialog "Save As" "keyed.wav"
saved keyed.wav
f=$(frequency keyed.wav 2)
between "$f" 385 400 || fail "the re-keyed voice is at $f Hz, not 392 Hz"

# --- A take from the null sink's monitor while the backing plays, saved mixed as one file.
drv press "$W" 6 >/dev/null
take_growing() {
    local take
    take=$(find "$own" -iname 'song_recording_qmtemp.wav' -size +200k | head -n 1)
    [ -n "$take" ]
}
wait_until 60 take_growing
drv press "$W" 6 >/dev/null
drv menu "$W" 128 >/dev/null
file_dialog "Save As" "both.wav"
saved both.wav
expect_eq "mix channels" 2 "$(soxi -c both.wav)"
between "$(soxi -D both.wav)" 1.0 10 || fail "the mix lasts $(soxi -D both.wav) s"
shot "$W" recorded >/dev/null

# --- Help opens the page beside the program in the browser (a stand-in that records what it got),
# and the page's links, pictures and stylesheet resolve.
browser_dir="$HARNESS_WORK/browser"
mkdir -p "$browser_dir"
copy_fixture tests/startdeck/launch_standin.exe "$browser_dir/browser.exe"
browser=$(winpath "$browser_dir/browser.exe")
cat >"$HARNESS_WORK/browser.reg" <<REG
REGEDIT4

[HKEY_CLASSES_ROOT\\.html]
@="htmlfile"

[-HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\ddeexec]

[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]
@="\\"${browser//\\/\\\\}\\" \\"%1\\""
REG
"$WINE" regedit /S "$(winpath "$HARNESS_WORK/browser.reg")"
drv press "$W" 7 >/dev/null
wait_file "$browser_dir/browser.launch.txt" 20
want=$(winpath "$DIST/Voxtrainer.html")
expect_contains "the browser was given the help page" "${want,,}" "$(tr -d '\r' <"$browser_dir/browser.launch.txt" | tr '[:upper:]' '[:lower:]')"
python3 "$SUITE_SOURCE/tests/help/check_pages.py" "$DIST" Voxtrainer.html || fail "the help page has broken links"

# --- At exit the working folder goes.
drv close "$W" >/dev/null
wait_exit "$PROGRAM_PID" 30
[ ! -e "$own" ] || fail "the working folder $own is still there after exit: $(ls "$own")"
