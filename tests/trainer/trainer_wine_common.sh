# What the ear trainer's whole-program tests share: its title, starting it past the no-MIDI
# messages and its intro, and reading its pixels. Sourced by the scripts after tests/wine/lib.sh.

T="AURELON 3.0"

pixel() { drv pixel "$T" "$1" "$2"; }
expect_pixel() { expect_eq "$1 at ($2, $3)" "$4" "$(pixel "$2" "$3")"; }

# Starts aurelon30.exe from the dist copy and waits until its first paint (the intro, the first
# question) is over: the instruction strip is black then.
start_trainer() {
    start_program aurelon30.exe
    # Without a MIDI device the trainer says so before its window shows.
    # The first box may be slow to come on a busy machine: wait for it as long as for the window.
    local wait=20000
    for _ in 1 2 3; do
        drv msgbox $wait >/dev/null || break
        drv answer OK 4000
        wait=4000
    done
    drv wait-window "$T" 20000 >/dev/null
    wait_until 20 test "$(pixel 110 360)" = 000000
}
