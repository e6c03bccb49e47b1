# Every program of the suite as a user first meets it: started from its folder, its main window
# shown with its title, closed by its close box (answering what it asks on the way out), and the
# program gone afterwards with its exit code (0; setup closed before installing reports 2, cancelled).
. "$SUITE_SOURCE/tests/trainer/trainer_wine_common.sh"

# Ends a program through its main window and waits until it is gone: $1 pid, $2 title, $3 the exit
# code it must end with, then the steps that answer what the program asks after the close.
close_and_wait() {
    local pid=$1 title=$2 want=$3 status=0
    shift 3
    drv close "$title"
    "$@"
    drv wait-gone "$title" 60000
    wait_exit "$pid" 120 || status=$?
    expect_eq "$title: exit code" "$want" "$status"
}

no_question() { :; }
trainer_question() { if drv msgbox 10000 >/dev/null; then drv answer No; fi; }
# The clock asks with its Reminder only while an alarm is set; closed, it leaves its tray companion
# running, which is ended here as well.
reminder_or_gone() { drv wait-window Reminder 200 || ! drv wait-window clockreel 200; }
clock_reminder() {
    wait_until 60 reminder_or_gone
    if drv wait-window Reminder 200 >/dev/null 2>&1; then drv press Reminder 1026; fi
    if drv wait-window clockreeltray 20000 >/dev/null 2>&1; then drv close clockreeltray; fi
}

# --- the ear trainer (past its notices and its intro) -----------------------------------------------
start_trainer
close_and_wait "$PROGRAM_PID" "$T" 0 trainer_question

# --- the others: folder in dist/, program, main window's title, exit code, what follows the close --
programs=(
    "Metronome metronome.exe Metronome 0 no_question"
    ". tempotrue.exe Tempotrue 0 no_question"
    ". pitchprobe2.exe Pitchprobe 0 no_question"
    ". chordscope.exe Chordscope 0 no_question"
    ". clockreel.exe clockreel 0 clock_reminder"
    ". startdeck.exe Aurelon_Training_Center 0 no_question"
    ". setup.exe Aurelon_Setup 2 no_question"
)
for entry in "${programs[@]}"; do
    read -r folder exe title code after <<<"$entry"
    title=${title//_/ }
    cd "$DIST/$folder"
    start_program "$exe"
    drv wait-window "$title" 120000 >/dev/null || fail "$exe: no window \"$title\""
    shot "$title" "${exe%.exe}" >/dev/null
    close_and_wait "$PROGRAM_PID" "$title" "$code" "$after"
    cd "$DIST"
done
