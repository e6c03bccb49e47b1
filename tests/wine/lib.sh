# Functions for whole-program test scripts, sourced by tests/wine/harness.sh before the script.
#
# A script runs under `bash -eu` with its current folder $DIST, a fresh copy of the build's dist/
# folder, in a fresh Wine prefix ($WINEPREFIX) with its own Xvfb display ($DISPLAY, 1024x768x24) and
# its own PulseAudio daemon whose null sink "out" is the default sink and whose monitor "out.monitor"
# is the default source (so Wine has wave-out and wave-in devices; there is no MIDI device). Any
# command that fails ends the script with a message naming the command and the script line.
#
# Also set: $SUITE_BUILD, $SUITE_SOURCE (build and source folders), $SHOTS (where screenshots are
# kept), $WINE (the Wine loader for this build), $TEST_NAME (the script's name), $HARNESS_WORK (the
# test's scratch folder, removed afterwards), $WINE_WINDOW_ERRORS (the WINEDEBUG that start_program
# gives a program: Wine's errors about windows and the desktop only).
#
#   start_program <exe> [args...]   starts a program (path relative to the current folder) under Wine in
#                                   the background; its process id is left in $PROGRAM_PID (the Unix
#                                   id of the Wine loader). Its output goes to the test's program log,
#                                   which the harness shows when the test fails. Everything started
#                                   is shut down when the test ends.
#   wait_exit <pid> [seconds]       waits (default 10 s) for a started program to end; returns its
#                                   exit code; fails the test if it does not end in time
#   drv <command> <args...>         runs the driver (tools/windriver) in the same prefix: its answer on
#                                   stdout, exit 0 done, 1 not found or timed out, 2 malformed,
#                                   254 no answer from the driver in 600 s (the test's output says so)
#                                   Commands (timeouts in ms, 10000 when left out; titles are exact):
#     wait-window <title> [timeout]        prints the window handle once it exists and is visible
#     wait-gone <title> [timeout]          waits until no visible window has that title
#     wait-process-window <pid|exe> [timeout]
#                                          prints the title of the first visible top-level window of
#                                          a process, given by its Windows process id (not the Unix
#                                          one) or its program's file name ("startdeck.exe" or
#                                          "startdeck")
#     controls <title>                     one line per control (nested ones too), Z order:
#                                          id<TAB>class<TAB>visible<TAB>enabled<TAB>x,y,w,h<TAB>text
#                                          (x,y,w,h in the window's client coordinates; line breaks in
#                                          the text read \n, tabs \t)
#     text <title> <id>                    a control's text (asked by WM_GETTEXT, so edits are current)
#     press <title> <id>                   clicks a button (BM_CLICK); fails on a hidden or disabled one
#     select <title> <id> <index>          chooses entry index of a combo or list box and tells its owner
#                                          (CBN_SELCHANGE / LBN_SELCHANGE)
#     set-text <title> <id> <text>         replaces an edit's or editable combo's text and tells its owner
#     click <title> <x> <y> [left|right]   mouse move, press and release at client coordinates, posted
#                                          to the control under the point (group boxes and label statics
#                                          pass the click to what is below, as on Windows)
#     key <title> <vk> [down|up|both]      virtual key (decimal) to the focused control of the window;
#                                          posted, so TranslateMessage makes WM_CHAR and accelerators work
#     chars <title> <text>                 WM_CHAR for each character, to the focused control
#     menu <title> <command-id>            WM_COMMAND as if chosen from the menu; fails when the item is
#                                          grayed (the program first gets WM_INITMENU/WM_INITMENUPOPUP)
#     menu-items <title>                   id<TAB>checked<TAB>grayed<TAB>text for each item, depth-first,
#                                          as a user opening the menus sees them; a popup is listed with
#                                          id -1 before its items; separators are left out; the text is
#                                          as the program set it ("&File", "&Open\tCtrl+O")
#     msgbox [timeout]                     waits for a message box; prints its caption, a line break,
#                                          its text
#     answer <button-text> [timeout]       presses that button of the open message box ("Yes", "&Yes"
#                                          and "yes" are the same)
#     pixel <title> <x> <y>                client pixel colour as rrggbb
#     count-colour <title> <x> <y> <w> <h> <rrggbb>   pixels of that colour in the box (clipped)
#     wait-colour <title> <x> <y> <w> <h> <rrggbb> [count] [timeout]
#                                          waits until at least count (default 1) pixels of the box
#                                          have that colour (a verdict drawn, a question's marks shown);
#                                          prints how many
#     wait-change <title> <x> <y> <w> <h> [timeout]
#                                          waits until the box shows other pixels than when the
#                                          command began (a counter moving); status 1 if it never did
#     client-size <title>                  "w h"
#     screenshot <title> <file.bmp>        client area as a 24-bit BMP (a Windows path; see winpath)
#     close <title>                        WM_CLOSE
#                                   Input commands (press, click, key, chars, menu, answer, close)
#                                   return once the program has handled the input, or has opened a
#                                   modal box in answer to it. press, click, key, chars and menu refuse
#                                   a window that is disabled, as it is behind its own modal box.
#   shot <title> <name>             screenshot of the window's client area, kept as
#                                   $SHOTS/<test>-<name>.png; prints the path
#   expect_eq <what> <expected> <actual>          fails the test unless the two are equal
#   expect_contains <what> <expected-part> <actual-text>
#                                                 fails the test unless the text contains the part
#   fail <message>                  fails the test with that message
#   wait_file <path> [seconds]      waits (default 10 s) until the file exists; fails the test if not
#   wait_window_exists <title> [seconds]
#                                   waits (default 30 s) until a top-level window with that title
#                                   exists, shown or hidden (a tray program's own window); fails the
#                                   test if none comes
#   wait_until <seconds> <command...>
#                                   runs the command every 0.2 s until it succeeds; fails the test if
#                                   it never does
#   listen <file> <seconds>         records that many seconds of the sink's monitor (what the programs
#                                   play) into the file, as raw 22050 Hz mono signed 16-bit samples,
#                                   counted from when the recorder is connected; fails the test if
#                                   the monitor does not deliver them within 30 s
#   record_while <file> <command...>
#                                   records the monitor into the file (as listen does) around the
#                                   command, which starts once samples flow into the file; the
#                                   recording ends when the file holds a quarter of a second more
#                                   than at the command's end, all of it quiet (what the device still
#                                   held has reached the monitor); the command's output passes through
#   monitor_rms <file>              the RMS amplitude (0..1) of such a recording
#   monitor_loud <file>             status 0 when the recording's RMS is above 0.02 (a tone is heard)
#   monitor_pitch <file>            the median pitch in Hz of such a recording, empty when none
#   wait_quiet <seconds> <what>     waits until one second of the monitor is silent (what a stopped
#                                   program had already sent drains out first); fails the test with
#                                   <what> if the sound goes on
#   wait_loud <seconds> <file> <what>
#                                   records a second and a half of the monitor into the file again
#                                   and again until it is loud (a sound a busy machine started late
#                                   is heard); fails the test with <what> if it stays silent
#   copy_fixture <path> [dest]      copies a test fixture into the current folder, or to dest (a file
#                                   path, or a folder when it exists or ends in /): <path> is absolute,
#                                   or relative to the build folder (built fixtures, e.g.
#                                   tests/wine/harness_probe.exe), or else to the source folder
#   winpath <path>                  the Windows (Z:) form of a Unix path, for arguments to programs
#   test_pgrep [pgrep options] <pattern>
#                                   pgrep among this test's processes only (tests may run side by
#                                   side, each with its own programs): the pgrep lines of those whose
#                                   environment carries this test's HARNESS_WORK; status 1 if none
#   test_pkill <pattern>            ends (SIGTERM) this test's processes whose command line matches
#                                   the pattern (pgrep -f), and no one else's; status 1 if none

# Failing commands end the script with a message that names the command and the script's line.
set -E
trap '_harness_on_error $? "$BASH_COMMAND"' ERR

_harness_on_error() {
    local status=$1 command=$2 frame line text
    for ((frame = 1; frame < ${#BASH_SOURCE[@]}; frame++)); do
        [ "${BASH_SOURCE[frame]}" = "$HARNESS_SCRIPT" ] || continue
        line=${BASH_LINENO[frame - 1]}
        text=$(sed -n "${line}{s/^[[:space:]]*//;p;}" "$HARNESS_SCRIPT")
        echo "FAIL: ${HARNESS_SCRIPT##*/} line $line failed with status $status: $text" >&2
        return
    done
    echo "FAIL: command \`$command\` failed with status $status" >&2
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Shows a value for a message: indented, and marked when empty.
_harness_show() {
    if [ -z "$1" ]; then
        echo "    (empty)"
    else
        printf '%s\n' "$1" | sed 's/^/    | /'
    fi
}

expect_eq() {
    [ $# -eq 3 ] || fail "expect_eq needs <what> <expected> <actual>, got $# arguments"
    if [ "$2" != "$3" ]; then
        {
            echo "FAIL: $1"
            echo "  expected:"
            _harness_show "$2"
            echo "  actual:"
            _harness_show "$3"
        } >&2
        exit 1
    fi
}

expect_contains() {
    [ $# -eq 3 ] || fail "expect_contains needs <what> <expected-part> <actual-text>, got $# arguments"
    case "$3" in
    *"$2"*) return 0 ;;
    esac
    {
        echo "FAIL: $1"
        echo "  expected to contain:"
        _harness_show "$2"
        echo "  actual:"
        _harness_show "$3"
        case "$2" in
        *"$3"*) [ -n "$3" ] && echo "  (the arguments look swapped: expect_contains <what> <expected-part> <actual-text>)" ;;
        esac
    } >&2
    exit 1
}

# The driver runs as one server process for the whole script (windriver --serve, see
# tools/windriver/command_server.h), so a command does not pay Wine's start-up each time. Should the
# server be gone, a command runs in a driver process of its own.
_drv_start_server() {
    local dir=$HARNESS_WORK
    mkfifo "$dir/drv.in" "$dir/drv.out" || return 0
    "$WINE" "$SUITE_BUILD/tools/windriver/windriver.exe" --serve <"$dir/drv.in" >"$dir/drv.out" 2>>"$dir/drv-server.log" &
    _DRV_SERVER=$!
    echo "$_DRV_SERVER service windriver --serve" >>"$dir/pids"
    exec {_DRV_IN}>"$dir/drv.in" {_DRV_OUT}<"$dir/drv.out"
}

# Sends one command to the server and relays its answer; returns its exit code, or 255 when the
# server is gone. The whole answer is read before any of it is passed on: a reader that stops early
# (awk's exit, head) may end this function while it writes, and an answer left half-read in the pipe
# would be taken by the next command for its own. A server silent for $_DRV_SILENCE_LIMIT seconds
# (longer than any command waits) has lost the request or its answer: the command fails with the
# server's log, and the server is ended so that later commands run on their own, each with its own
# answer.
_DRV_SILENCE_LIMIT=600
_drv_ask() {
    local what="$*" request=$1 arg line partial="" status=255 lock out="" err="" silent=0
    shift
    for arg in "$@"; do
        arg=${arg//\\/\\\\}
        request+=$'\x1f'${arg//$'\n'/\\n}
    done
    exec {lock}>>"$HARNESS_WORK/drv.lock"
    flock "$lock"
    if (printf '%s\n' "$request" >&"$_DRV_IN") 2>/dev/null; then
        while :; do
            if IFS= read -r -t 1 -u "$_DRV_OUT" line; then
                line=$partial$line
                partial=""
                silent=0
                case "$line" in
                O*) out+=${line:1}$'\n' ;;
                E*) err+=${line:1}$'\n' ;;
                S*) status=${line:1}; break ;;
                esac
            elif [ $? -gt 128 ]; then
                partial+=$line  # timed out inside a line: keep what came, wait for the rest
                kill -0 "$_DRV_SERVER" 2>/dev/null || break
                if [ -n "$line" ]; then
                    silent=0
                elif ((++silent >= _DRV_SILENCE_LIMIT)); then
                    {
                        echo "FAIL: the driver server gave no answer to \`$what\` in $_DRV_SILENCE_LIMIT s; its log ends:"
                        tail -n 5 "$HARNESS_WORK/drv-server.log"
                    } >&2
                    kill "$_DRV_SERVER" 2>/dev/null
                    status=254
                    break
                fi
            else
                break  # the server's end closed
            fi
        done
    fi
    exec {lock}>&-
    printf '%s' "$err" >&2
    printf '%s' "$out"
    return "$status"
}

drv() {
    echo "[drv] $*" >&2
    local status=255
    if [ -n "${_DRV_SERVER:-}" ] && kill -0 "$_DRV_SERVER" 2>/dev/null; then
        status=0
        _drv_ask "$@" || status=$?
        [ "$status" -eq 255 ] && echo "[drv] the driver server is gone; running the command on its own" >&2
    else
        status=255
    fi
    if [ "$status" -eq 255 ]; then
        status=0
        "$WINE" "$SUITE_BUILD/tools/windriver/windriver.exe" "$@" || status=$?
    fi
    [ "$status" -eq 0 ] || echo "[drv] $1 exited with status $status" >&2
    return "$status"
}

# Wine's debug channels for the programs a test starts: all quiet but Wine's own errors about
# windows and the desktop, which say why a window never came (nothing is printed when all is well).
WINE_WINDOW_ERRORS=-all,err+win,err+winstation,err+explorer

start_program() {
    [ $# -ge 1 ] || fail "start_program needs the program's path"
    local exe=$1
    shift
    [ -f "$exe" ] || fail "start_program: no program $exe in $(pwd)"
    echo "[start] $exe $*" >&2
    # Its output, Wine's window errors among it, goes to the programs' log (shown when the test fails).
    WINEDEBUG=$WINE_WINDOW_ERRORS "$WINE" "$exe" "$@" >>"$HARNESS_WORK/programs.log" 2>&1 {_DRV_IN}>&- {_DRV_OUT}<&- &
    PROGRAM_PID=$!
    echo "$PROGRAM_PID program $exe" >>"$HARNESS_WORK/pids"
}

wait_exit() {
    local pid=$1 seconds=${2:-10} tries
    for ((tries = seconds * 10; tries > 0; tries--)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "program $pid is still running after $seconds s"
    local status=0
    wait "$pid" || status=$?
    return "$status"
}

winpath() {
    local path
    path=$(realpath -m -- "$1")
    printf 'Z:%s\n' "${path//\//\\}"
}

shot() {
    [ $# -eq 2 ] || fail "shot needs <title> <name>"
    local bmp="$HARNESS_WORK/shot-$2.bmp" png="$SHOTS/$TEST_NAME-$2.png"
    drv screenshot "$1" "$(winpath "$bmp")" || return
    mkdir -p "$SHOTS"
    convert "$bmp" "$png" || fail "cannot convert the screenshot $bmp to $png"
    echo "$png"
}

wait_file() {
    local path=$1 seconds=${2:-10} tries
    for ((tries = seconds * 10; tries > 0; tries--)); do
        [ -e "$path" ] && return 0
        sleep 0.1
    done
    [ -e "$path" ] || fail "file $path did not appear within $seconds s (in $(pwd))"
}

wait_until() {
    local seconds=$1 tries
    shift
    for ((tries = seconds * 5; tries > 0; tries--)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    "$@" || fail "\`$*\` did not succeed within $seconds s"
}

wait_window_exists() {
    local title=$1 seconds=${2:-30}
    local end=$((SECONDS + seconds))
    # The driver itself waits a while for the window on each try.
    until drv client-size "$title" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "no window titled '$title' within $seconds s"
        sleep 0.2
    done
}

# The monitor is recorded as raw 22050 Hz mono signed 16-bit samples; the recorder asks for a small
# fragment so that samples flow at once.
_MONITOR_RECORDER=(parec -d out.monitor --latency-msec=50 --format=s16le --rate=22050 --channels=1 --raw)
_MONITOR_FORMAT=(-t raw -r 22050 -e signed -b 16 -c 1)

# The length is counted in samples, so a recorder slow to start on a busy machine still hears the
# whole span.
listen() {
    local file=$1 bytes got
    bytes=$(awk -v s="$2" 'BEGIN { printf "%d", s * 22050 * 2 }')
    timeout 30 "${_MONITOR_RECORDER[@]}" 2>/dev/null | head -c "$bytes" >"$file" || true
    got=$(stat -c %s "$file")
    [ "$got" -eq "$bytes" ] || fail "the sink's monitor gave $got of $bytes bytes within 30 s"
}

_quiet_tail() {  # _quiet_tail <file> <bytes at the command's end>
    local size
    size=$(stat -c %s "$1")
    ((size >= $2 + 11024)) || return 1
    tail -c 11024 "$1" | sox "${_MONITOR_FORMAT[@]}" - -n stat 2>&1 |
        awk '/RMS +amplitude/ { quiet = $3 < 0.005 } END { exit !quiet }'
}
record_while() {
    local file=$1 recorder
    shift
    "${_MONITOR_RECORDER[@]}" >"$file" &
    recorder=$!
    echo "$recorder recorder parec" >>"$HARNESS_WORK/pids"
    # The null sink's monitor may deliver its first samples up to its latency (about 2 s) after
    # the recorder is connected, and what plays before then never reaches the recording: the
    # command starts once samples are flowing into the file.
    wait_until 20 test -s "$file"
    "$@"
    wait_until 20 _quiet_tail "$file" "$(stat -c %s "$file")"
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
}

monitor_rms() {
    sox "${_MONITOR_FORMAT[@]}" "$1" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

monitor_loud() {
    awk -v r="$(monitor_rms "$1")" 'BEGIN { exit !(r > 0.02) }'
}

monitor_pitch() {
    sox "${_MONITOR_FORMAT[@]}" "$1" "$1.wav"
    aubiopitch -i "$1.wav" -r 22050 2>/dev/null | awk '$2 > 100 { print $2 }' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

wait_quiet() {
    local end=$((SECONDS + $1))
    while :; do
        listen quiet.raw 1
        monitor_loud quiet.raw || return 0
        ((SECONDS < end)) || fail "$2: the monitor still sounds after $1 s (RMS $(monitor_rms quiet.raw))"
    done
}

wait_loud() {
    local end=$((SECONDS + $1))
    while :; do
        listen "$2" 1.5
        monitor_loud "$2" && return 0
        ((SECONDS < end)) || fail "$3 for $1 s (monitor RMS $(monitor_rms "$2"))"
    done
}

test_pgrep() {
    local line status=1
    while IFS= read -r line; do
        grep -qzxF "HARNESS_WORK=$HARNESS_WORK" "/proc/${line%% *}/environ" 2>/dev/null || continue
        printf '%s\n' "$line"
        status=0
    done < <(pgrep "$@")
    return "$status"
}

test_pkill() {
    local pids
    pids=$(test_pgrep -f "$1" || true)
    [ -n "$pids" ] || return 1
    kill -TERM $pids 2>/dev/null || true
}

copy_fixture() {
    local from=$1 to=${2:-.}
    case "$from" in
    /*) ;;
    *) if [ -e "$SUITE_BUILD/$from" ]; then from=$SUITE_BUILD/$from; else from=$SUITE_SOURCE/$from; fi ;;
    esac
    [ -e "$from" ] || fail "copy_fixture: no fixture $1 in the build or source folder"
    case "$to" in
    */) mkdir -p "$to" ;;
    *) [ -d "$to" ] || mkdir -p "$(dirname "$to")" ;;
    esac
    cp -a "$from" "$to"
}

_drv_start_server
