# The tray companion as a whole program: its 30-second check starts the clock with "trayalarm"
# shortly before the noted alarm, the clock arms the noted minute and rings, and switching
# "run in the background" off in the clock's settings ends the companion.

control() { drv controls "$1" | awk -F'\t' -v id="$2" '$1 == id'; }
visible() { [ "$(control "$1" "$2" | cut -f3)" = 1 ]; }
companion_runs() { test_pgrep -f 'clockreeltray[.]exe' >/dev/null; }

# The alarm is on; the weekday schedule is two hours away, so only the note can ring soon.
day=$(date -d '+2 hours' +%H%M%S)
: >alarm.cfg
for line in 1 0 10 0 0 soft.wav 'C:\windows\Media\passport.mid' $day $day $day $day $day $day $day 05 1 0 0; do
    printf '%s\r\n' "$line" >>alarm.cfg
done
# The note names the minute that begins 90 to 150 seconds from now, so a slow start of the
# companion still leaves it two checks before that minute.
note=$(date -d '+150 seconds' +%H%M%d)
printf '%s\r\n' "$note" >nextalarm.txt

start_program clockreeltray.exe
tray=$PROGRAM_PID
wait_window_exists clockreeltray 60
companion_runs || fail "the companion did not stay running"

drv wait-window clockreel 200000 >/dev/null
test_pgrep -af 'clockreel[.]exe trayalarm' || fail "the clock was not started with trayalarm"
expect_eq "armed from the note" "${note:0:2} ${note:2:2} 00" \
    "$(drv text clockreel 1003) $(drv text clockreel 1004) $(drv text clockreel 1008)"
wait_until 120 visible clockreel 1019
expect_eq "ringing" "STOP" "$(drv text clockreel 1006)"
drv press clockreel 1006
expect_eq "stopped" "Alarm is ON" "$(drv text clockreel 1006)"

# Switching the companion off in the settings ends it.
drv press clockreel 1022
drv wait-window "Alarm Settings" 30000 >/dev/null
read -r x y w h < <(control "Alarm Settings" 1046 | cut -f5 | tr ',' ' ')
drv click "Alarm Settings" $((x + w - 30)) $((y + 10))
drv press "Alarm Settings" 1021
drv press "Alarm Settings" 1
wait_exit "$tray" 30 || true   # it may end by its own exit or be ended by the clock: either way it must be gone
companion_runs && fail "the companion still runs"

# Turning the alarm off on closing ends the clock with the alarm saved as off.
drv close clockreel
drv wait-window Reminder 30000 >/dev/null
drv press Reminder 1026
drv wait-gone clockreel 10000
expect_eq "alarm saved off" 0 "$(head -n 1 alarm.cfg | tr -d '\r')"
expect_eq "run on tray saved off" 0 "$(sed -n 16p alarm.cfg | tr -d '\r')"
