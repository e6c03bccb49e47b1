# Self-test of the whole-program harness and the driver: every driver command against the probe
# window (tests/wine/probe), whose controls, menu, colours and input log are known.
title="Harness Probe"
events() { tail -n "$1" events.txt; }

# What the harness promises a script.
expect_eq "current folder" "$DIST" "$(pwd)"
expect_contains "default sound source" "Default Source: out.monitor" "$(pactl info)"
expect_contains "default sound sink" "Default Sink: out" "$(pactl info)"

copy_fixture tests/wine/harness_probe.exe
start_program harness_probe.exe
drv wait-window "$title" 90000
expect_eq "title of the probe's window" "$title" "$(drv wait-process-window harness_probe.exe 5000)"
expect_eq "title found by program name without .exe" "$title" "$(drv wait-process-window HARNESS_PROBE 5000)"
if drv wait-window "No Such Window" 300; then fail "wait-window found a window that does not exist"; fi
expect_contains "the probe among this test's processes" "harness_probe.exe" "$(test_pgrep -af 'harness_probe[.]exe')"

# Controls: id, class, visible, enabled, client rectangle, text.
controls=$(drv controls "$title")
expect_contains "the Ask button" $'101\tButton\t1\t1\t10,10,80,24\tAsk' "$controls"
expect_contains "the edit" $'103\tEdit\t1\t1\t10,44,170,22\t' "$controls"
expect_contains "the disabled button" $'105\tButton\t1\t0\t190,10,80,24\tDisabled' "$controls"
expect_contains "the hidden static" $'106\tStatic\t0\t1\t10,100,100,18\tHidden' "$controls"
expect_eq "number of controls" 6 "$(printf '%s\n' "$controls" | wc -l)"
expect_eq "static text" "Ready" "$(drv text "$title" 104)"
# A reader that stops after the first line (awk's exit, head) takes none of the next answer's place:
# each command still gets its own answer.
for _ in 1 2 3; do
    expect_eq "first control line" $'101\tButton\t1\t1\t10,10,80,24\tAsk' "$(drv controls "$title" | head -n 1)"
    expect_eq "the next command's own answer" "Ready" "$(drv text "$title" 104)"
done
if drv text "$title" 999; then fail "text of a control that does not exist"; fi

# Pixels and the client area, at the edges of the red box at (200,150)-(220,170).
expect_eq "client size" "320 200" "$(drv client-size "$title")"
expect_eq "background" 336699 "$(drv pixel "$title" 150 150)"
expect_eq "red box, top left" ff0000 "$(drv pixel "$title" 200 150)"
expect_eq "red box, bottom right" ff0000 "$(drv pixel "$title" 219 169)"
expect_eq "left of the red box" 336699 "$(drv pixel "$title" 199 150)"
expect_eq "below the red box" 336699 "$(drv pixel "$title" 219 170)"
expect_eq "red pixels in a box over the red box's corner" 100 "$(drv count-colour "$title" 190 140 20 20 ff0000)"
expect_eq "a box clipped at the client's edge" 0 "$(drv count-colour "$title" -5 -5 10 10 ff0000)"
if drv pixel "$title" 320 10; then fail "pixel outside the client area"; fi
# Waiting for pixels: a colour already there is found at once with its count; more of it than
# there is, or a change on a window that draws nothing new, is waited for until the time-out.
expect_eq "red pixels waited for" 100 "$(drv wait-colour "$title" 190 140 20 20 ff0000 100 2000)"
if drv wait-colour "$title" 190 140 20 20 ff0000 101 500; then fail "wait-colour found more red than there is"; fi
if drv wait-colour "$title" 0 0 100 100 ff0000 1 500; then fail "wait-colour found red where there is none"; fi
if drv wait-change "$title" 190 140 40 40 500; then fail "wait-change saw a still window change"; fi

# The screenshot has the client area's size, the right way up.
png=$(shot "$title" window)
expect_eq "screenshot size" 320x200 "$(identify -format '%wx%h' "$png")"
expect_eq "screenshot, red box" FF0000 "$(convert "$png" -format '%[hex:p{205,160}]' info:)"
expect_eq "screenshot, background above the box" 336699 "$(convert "$png" -format '%[hex:p{205,35}]' info:)"

# Buttons: a press is handled by the time the driver returns; hidden and disabled ones refuse.
drv press "$title" 102
expect_eq "file written by the Write button" "written by 102" "$(cat written.txt)"
if drv press "$title" 105; then fail "pressed a disabled button"; fi
if drv press "$title" 106; then fail "pressed a hidden control"; fi

# Message boxes: read and answered; the answer reaches the program.
if drv msgbox 300; then fail "msgbox reported a box while none is open"; fi
drv press "$title" 101
expect_eq "message box" $'Probe Question\nProceed with the probe?' "$(drv msgbox 5000)"
if drv press "$title" 102; then fail "pressed a button of a window behind its message box"; fi
if drv answer Maybe 1000; then fail "answered with a button the box does not have"; fi
drv answer Yes
expect_eq "answer Yes" "answer yes" "$(events 1)"
drv press "$title" 101
drv answer "&no"
expect_eq "answer No" "answer no" "$(events 1)"
drv wait-gone "Probe Question" 2000

# Mouse: press and release with the button flags, at the point given; right button too.
drv click "$title" 250 120
expect_eq "left click" $'left down 250 120 flags=1\nleft up 250 120 flags=0' "$(events 2)"
drv click "$title" 260 130 right
expect_eq "right click" $'right down 260 130 flags=2\nright up 260 130 flags=0' "$(events 2)"
drv click "$title" 20 80
expect_eq "click on a label reaches the window" "left up 20 80 flags=0" "$(events 1)"

# Keys go through the program's message loop (TranslateMessage makes the WM_CHAR).
drv key "$title" 65
expect_eq "key A" $'keydown 65\nchar 97\nkeyup 65' "$(events 3)"
drv key "$title" 40 down
expect_eq "arrow down pressed" "keydown 40" "$(events 1)"
drv key "$title" 40 up
expect_eq "arrow down released" "keyup 40" "$(events 1)"

# Characters go to the focused control: clicking the edit focuses it.
drv click "$title" 50 55
drv chars "$title" 'héllo \ wörld'
expect_eq "typed text" 'héllo \ wörld' "$(drv text "$title" 103)"

# Menus as a user sees them, and commands chosen from them.
expect_eq "menu items" "$(printf '%s\t%s\t%s\t%s\n' \
    -1 0 0 '&File' 201 0 0 '&Write file' 202 0 0 'E&xit' \
    -1 0 0 '&Options' 211 1 0 '&Checked item' 212 0 1 '&Grayed item' -1 0 0 '&More' 221 0 0 '&Deep item')" \
    "$(drv menu-items "$title")"
drv menu "$title" 201
expect_eq "file written from the menu" "written by 201" "$(tail -n 1 written.txt)"
drv menu "$title" 221
expect_eq "nested menu command" "command 221" "$(events 1)"
if drv menu "$title" 212; then fail "chose a grayed menu item"; fi
expect_eq "grayed item not delivered" "command 221" "$(events 1)"

# A driver server that stops answering: the command fails after the silence limit with the server's
# log, the server is ended, and the next commands run on their own with their own answers.
label=$(drv text "$title" 104)
_DRV_SILENCE_LIMIT=3
kill -STOP "$_DRV_SERVER"
status=0
drv text "$title" 104 2>silence.err || status=$?
kill -CONT "$_DRV_SERVER"
expect_eq "status of a command the server never answered" 254 "$status"
expect_contains "the silence reported" "gave no answer to \`text $title 104\` in 3 s" "$(cat silence.err)"
expect_contains "the server's log shown" "text: status 0" "$(cat silence.err)"
wait_until 30 bash -c "! kill -0 $_DRV_SERVER 2>/dev/null"
expect_eq "a command after the silence" "$label" "$(drv text "$title" 104)"

# Closing.
drv close "$title"
drv wait-gone "$title" 5000
expect_eq "close received" close "$(events 1)"
wait_exit "$PROGRAM_PID" 10
if test_pgrep -f 'harness_probe[.]exe'; then fail "the probe still runs after closing its window"; fi
