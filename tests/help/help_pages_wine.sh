# The help of every program as a user reaches it: the trainer's Help menu, the metronome's "?"
# button and its About box's Help, Chordscope's Help menu, the alarm clock's Help in its settings,
# the launcher's Help button. Each must open its own page from the program's folder in the
# default browser; here that browser is tests/startdeck/launch_standin.exe, registered for .html
# pages, which records the command line it was given.
#
# On the way each program's window is saved as the picture its page shows, both into this test's
# folder and into the build's dist/ (so dist/ ships a current picture), and finally every link,
# image and stylesheet of these programs' pages must resolve (tests/help/check_pages.py, which a
# later program's test can run on its own page).
. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

browser_dir="$HARNESS_WORK/browser"
mkdir -p "$browser_dir"
copy_fixture tests/startdeck/launch_standin.exe "$browser_dir/browser.exe"
record="$browser_dir/browser.launch.txt"
browser=$(winpath "$browser_dir/browser.exe")
cat >"$HARNESS_WORK/browser.reg" <<EOF
REGEDIT4

[HKEY_CLASSES_ROOT\\.html]
@="htmlfile"

[-HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\ddeexec]

[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]
@="\\"${browser//\\/\\\\}\\" \\"%1\\""
EOF
"$WINE" regedit /S "$(winpath "$HARNESS_WORK/browser.reg")"

opened() { if [ -e "$record" ]; then grep -c . "$record"; else echo 0; fi; }
opened_since() { [ "$(opened)" -gt "$1" ]; }

# Runs the given command (a help command of a program) and checks that the browser was given the
# page: $1 the page's path under $DIST, then the command.
expect_page_opened() {
    local page=$1 before line cmdline
    shift
    before=$(opened)
    "$@"
    wait_until 20 opened_since "$before"
    expect_eq "$page: the browser started once" $((before + 1)) "$(opened)"
    line=$(tail -n 1 "$record" | tr -d '\r')
    cmdline=${line##*$'\t'}
    local want
    want=$(winpath "$DIST/$page")
    expect_contains "$page: the browser's command line names the page" "${want,,}" "${cmdline,,}"
}

# Saves a window's client area as the picture of a page: in this test's dist copy and in the
# build's dist/ (through a temporary name, so a test copying dist/ meanwhile never sees half a file).
page_picture() {
    local title=$1 picture=$2 png
    png=$(shot "$title" "$(basename "${picture%.png}")")
    cp "$png" "$DIST/$picture"
    cp "$png" "$SUITE_BUILD/dist/$picture.new" && mv -f "$SUITE_BUILD/dist/$picture.new" "$SUITE_BUILD/dist/$picture"
}

# --- the ear trainer: Help in its menu bar -------------------------------------------------------
start_trainer
page_picture "$T" aurelon30.png
expect_page_opened aurelon.html drv menu "$T" 106
drv close "$T"
if drv msgbox 3000; then drv answer No; fi
drv wait-gone "$T" 90000

# --- the metronome: the "?" button opens the About box, whose Help opens the page -----------------
cd "$DIST/Metronome"
start_program metronome.exe
drv wait-window Metronome 90000 >/dev/null
page_picture Metronome Metronome/metronome.png
drv click Metronome 83 345
drv wait-window "About Metronome 4.0" 30000 >/dev/null
expect_page_opened Metronome/metronome.html drv press "About Metronome 4.0" 401
drv close "About Metronome 4.0"
drv close Metronome
drv wait-gone Metronome 90000
cd "$DIST"

# --- Chordscope: Help, Help --------------------------------------------------------------------------
start_program chordscope.exe
drv wait-window Chordscope 90000 >/dev/null
page_picture Chordscope chordscope.png
expect_page_opened chordseek.html drv menu Chordscope 220
drv close Chordscope
drv wait-gone Chordscope 90000

# --- the alarm clock: Help in its settings dialog --------------------------------------------------
start_program clockreel.exe
drv wait-window clockreel 90000 >/dev/null
page_picture clockreel clockreel.png
drv press clockreel 1022
drv wait-window "Alarm Settings" 30000 >/dev/null
expect_page_opened clockreel.html drv press "Alarm Settings" 9
drv press "Alarm Settings" 2
drv close clockreel
if drv msgbox 3000; then drv answer "Turn Off the Alarm and Quit" || drv answer OK; fi
drv wait-gone clockreel 90000 || true

# --- the launcher: its Help button -----------------------------------------------------------------
start_program startdeck.exe
drv wait-window "Aurelon Training Center" 90000 >/dev/null
page_picture "Aurelon Training Center" startdeck.png
expect_page_opened startdeck.html drv press "Aurelon Training Center" 9
drv press "Aurelon Training Center" 2
drv wait-gone "Aurelon Training Center" 30000

# --- every page of these programs, with the pictures just taken: links, images and stylesheet resolve -
pages=(aurelon.html Metronome/metronome.html chordseek.html clockreel.html clockreeltray.html startdeck.html)
[ -f "$DIST/help.css" ] && [ -f "$DIST/Metronome/help.css" ] || fail "help.css is not beside the programs"
faults=$(python3 "$SUITE_SOURCE/tests/help/check_pages.py" "$DIST" "${pages[@]}") || fail "help pages with faults:
$faults"
