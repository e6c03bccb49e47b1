# The launcher as a user meets it: the panel, what each button starts and from where, the
# metronome's own folder, a missing program, Help, Exit, and a panel installed in a folder whose
# name has a space.
#
# Every program is replaced by tests/startdeck/launch_standin.exe, which appends
# "module<TAB>current folder<TAB>command line" to <its path without .exe>.launch.txt.
title="Aurelon Training Center"
standin=tests/startdeck/launch_standin.exe
# button number, program file (relative to the panel's folder), folder it must run in
buttons=(
    "1 aurelon30.exe ."
    "2 cantorix25.exe ."
    "3 voxstrip.exe ."
    "4 Metronome/metronome.exe Metronome"
    "5 tempotrue.exe ."
    "6 chordscope.exe ."
    "8 clockreel.exe ."
)

# Windows form of a path under $DIST, lower case (Wine keeps the case it is given; compare alike).
win_lower() {
    local path
    path=$(winpath "$1")
    printf '%s\n' "${path,,}"
}

# The last launch recorded by a stand-in: sets module, folder and cmdline.
read_launch() {
    local line
    line=$(tail -n 1 "$1" | tr -d '\r')
    IFS=$'\t' read -r module folder cmdline <<<"$line"
}

launches() { if [ -e "$1" ]; then grep -c . "$1"; else echo 0; fi; }
launched_since() { [ "$(launches "$1")" -gt "$2" ]; }

# Presses a button and checks that its program started once more, by quoted full path, from the
# right folder. $1: the panel's folder (Unix), $2: button, $3: program file, $4: folder it runs in
# (. or a subfolder).
press_and_check() {
    local panel=$1 number=$2 file=$3 sub=$4 log runs_in before
    log="$panel/${file%.exe}.launch.txt"
    before=$(launches "$log")
    drv press "$title" $((1000 + number))
    wait_until 10 launched_since "$log" "$before"
    expect_eq "button $number: started once" $((before + 1)) "$(launches "$log")"
    read_launch "$log"
    runs_in=$panel
    [ "$sub" = . ] || runs_in="$panel/$sub"
    expect_eq "button $number: program started" "$(win_lower "$panel/$file")" "${module,,}"
    expect_eq "button $number: its current folder" "$(win_lower "$runs_in")" "${folder,,}"
    expect_eq "button $number: command line is the quoted full path" \
        "\"$(win_lower "$panel/$file")\"" "${cmdline,,}"
}

for entry in "${buttons[@]}"; do
    read -r number file sub <<<"$entry"
    copy_fixture "$standin" "$DIST/$file"
done

start_program startdeck.exe
panel_pid=$PROGRAM_PID
drv wait-window "$title" 90000
expect_eq "window title" "$title" "$(drv wait-process-window startdeck.exe 5000)"

# --- the panel ---------------------------------------------------------------------------------
controls=$(drv controls "$title")
control() { printf '%s\n' "$controls" | awk -F'\t' -v id="$1" '$1 == id { print $2 "|" $3 "|" $6 }'; }
captions=("" Aurelon Cantorix Voxstrip Metronome Tempotrue Chordscope Keyshifter Clockreel)
for number in 1 2 3 4 5 6 7 8; do
    visible=1
    [ "$number" = 7 ] && visible=0
    expect_eq "button $number" "Button|$visible|${captions[number]}" "$(control $((1000 + number)))"
done
expect_eq "Help button" "Button|1|Help" "$(control 9)"
expect_eq "Exit button" "Button|1|Exit" "$(control 2)"
expect_eq "logo" "Static|1|" "$(control 1020)"
expect_eq "visible program buttons" 7 \
    "$(printf '%s\n' "$controls" | awk -F'\t' '$1 > 1000 && $1 <= 1008 && $3 == 1' | wc -l)"
if drv press "$title" 1007; then fail "the hidden Keyshifter button could be pressed"; fi

# Button 1 sits centred above the two columns, and the logo above it.
rect() { printf '%s\n' "$controls" | awk -F'\t' -v id="$1" '$1 == id { print $5 }'; }
IFS=, read -r x1 y1 w1 _ <<<"$(rect 1001)"
IFS=, read -r x2 y2 _ _ <<<"$(rect 1002)"
IFS=, read -r x3 y3 w3 _ <<<"$(rect 1003)"
IFS=, read -r lx ly lw lh <<<"$(rect 1020)"
expect_eq "button 1 centred over the columns" $(((x2 + x3 + w3) / 2)) $((x1 + w1 / 2))
expect_eq "buttons 2 and 3 side by side" "$y2" "$y3"
[ "$y1" -lt "$y2" ] && [ $((ly + lh)) -le "$y1" ] || fail "logo, button 1 and the rows are out of order"

# Drawn: the background in the panel's colour, the dark logo picture, the light button picture.
background=$(drv pixel "$title" 4 4)
[ "$(drv pixel "$title" $((lx + 12)) $((ly + lh / 2)))" != "$background" ] || fail "the logo is not drawn"
[ "$(drv pixel "$title" $((x1 + w1 / 2)) $((y1 + 4)))" != "$background" ] || fail "button 1 is not drawn"
shot "$title" panel

# The pressed look: Space held on the focused first button shows the pressed picture; releasing it
# starts the program, as a click does.
released=$(drv pixel "$title" $((x1 + w1 / 2)) $((y1 + 3)))
drv key "$title" 32 down
[ "$(drv pixel "$title" $((x1 + w1 / 2)) $((y1 + 3)))" != "$released" ] || fail "no pressed look"
shot "$title" pressed
drv key "$title" 32 up
wait_file "$DIST/aurelon30.launch.txt"
expect_eq "look after release" "$released" "$(drv pixel "$title" $((x1 + w1 / 2)) $((y1 + 3)))"

# --- each button starts its program; the metronome in its own folder ---------------------------
# Button 5 comes after the metronome: it must still find its program in the panel's folder.
for entry in "${buttons[@]}"; do
    read -r number file sub <<<"$entry"
    press_and_check "$DIST" "$number" "$file" "$sub"
done
# And the first program again, after everything: it starts again, and the panel's folder never moved.
press_and_check "$DIST" 1 aurelon30.exe .

# --- a program that is not there: nothing is said, nothing changes ----------------------------
rm -f "$DIST/voxstrip.exe" "$DIST/voxstrip.launch.txt"
before=$(drv controls "$title")
drv press "$title" 1003
if drv msgbox 1500; then fail "a message box appeared for a missing program"; fi
drv wait-window "$title" 2000
expect_eq "panel after a missing program" "$before" "$(drv controls "$title")"
[ ! -e "$DIST/voxstrip.launch.txt" ] || fail "something ran for the missing voxstrip.exe"
press_and_check "$DIST" 6 chordscope.exe .

# --- Help: the page beside the program; without it, the user is told --------------------------
# Whether Wine can show a web page depends on the machine: the page opens, or the user is told
# which page to open.
drv press "$title" 9
if message=$(drv msgbox 3000); then
    expect_contains "help page that cannot be shown" "$(winpath "$DIST/startdeck.html") could not be opened" "$message"
    drv answer OK
fi
drv wait-window "$title" 2000
mv "$DIST/startdeck.html" "$DIST/startdeck.html.away"
drv press "$title" 9
expect_contains "help missing" $'Help\nNo help was found: startdeck.hlp and startdeck.html are missing' "$(drv msgbox 5000)"
drv answer OK
drv wait-window "$title" 2000
mv "$DIST/startdeck.html.away" "$DIST/startdeck.html"

# --- Exit ----------------------------------------------------------------------------------------
drv press "$title" 2
drv wait-gone "$title" 30000
wait_exit "$panel_pid" 90

# --- installed in a folder whose name has a space ------------------------------------------------
# "...\Aurelon Suite\Metronome\metronome.exe" unquoted would first be tried as "...\Aurelon.exe"
# with arguments: a program of that name beside the folder must never be the one that starts.
suite="$DIST/Aurelon Suite"
mkdir -p "$suite"
cp startdeck.exe startdeck.html "$suite/"
copy_fixture "$standin" "$suite/Metronome/metronome.exe"
copy_fixture "$standin" "$suite/aurelon30.exe"
copy_fixture "$standin" "$DIST/Aurelon.exe"
cd "$suite"
start_program startdeck.exe
drv wait-window "$title" 90000
press_and_check "$suite" 4 Metronome/metronome.exe Metronome
press_and_check "$suite" 1 aurelon30.exe .
[ ! -e "$DIST/Aurelon.launch.txt" ] || fail "the program beside the folder with a space was started"
drv press "$title" 2
drv wait-gone "$title" 30000
