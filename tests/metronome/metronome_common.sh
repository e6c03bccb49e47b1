# Helpers of the metronome's whole-program tests (sourced by the scripts beside it).

W=Metronome
SETTINGS="Metronome - Settings"
SONGS="Tempo Programming"
SONG_BUTTON=100

# A 16-bit field of the settings file m.dat (little-endian) at a byte offset.
u16_at() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }

# Number of pixels that differ between the same area (WxH+X+Y) of two screenshots.
area_difference() {
    local geometry=$1 a=$2 b=$3
    convert "$a" -crop "$geometry" +repage "$HARNESS_WORK/area-a.png"
    convert "$b" -crop "$geometry" +repage "$HARNESS_WORK/area-b.png"
    compare -metric AE "$HARNESS_WORK/area-a.png" "$HARNESS_WORK/area-b.png" null: 2>&1 || true
}

# The two counter boxes.
COUNTERS_BOX="25 38 115 25"
# The tempo line between the slower and faster buttons.
TEMPO_LINE_BOX="20 170 124 20"
# The start/stop button.
START_STOP=65x21+4+335

start_metronome() {
    start_program metronome.exe "$@"
    drv wait-window "$W" 90000 >/dev/null
}

close_metronome() {
    drv close "$W" >/dev/null
    wait_exit "$PROGRAM_PID" 90
}
