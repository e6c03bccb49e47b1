# The alarm clock as a whole program: a first run, one instance at a time, the settings dialog
# writing alarm.cfg and the Startup shortcut, an alarm that rings, snooze, and the reminder.

link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/StartUp/clockreeltray.lnk"

# The line of `drv controls` for one control id.
control() { drv controls "$1" | awk -F'\t' -v id="$2" '$1 == id'; }
visible() { [ "$(control "$1" "$2" | cut -f3)" = 1 ]; }
cfg_line() { sed -n "$(($1 + 1))p" alarm.cfg | tr -d '\r'; }
stop_companion() { drv close clockreeltray >/dev/null 2>&1 || true; test_pkill 'clockreeltray[.]exe' || true; }

# alarm.cfg with the alarm on and every weekday at the given HHMMSS.
write_cfg() {
    local day=$1 line
    : >alarm.cfg
    for line in 1 0 10 0 0 soft.wav 'C:\windows\Media\passport.mid' $day $day $day $day $day $day $day 05 0 1 0; do
        printf '%s\r\n' "$line" >>alarm.cfg
    done
}

# --- First run: no alarm.cfg. The clock opens shaped, makes the file and the shortcut.
[ ! -e alarm.cfg ] || fail "dist/ should not ship alarm.cfg"
start_program clockreel.exe
first=$PROGRAM_PID
drv wait-window clockreel 90000 >/dev/null
expect_eq "client size" "178 240" "$(drv client-size clockreel)"
# Outside the clock's outline the window is cut away: the face's corner colour does not show.
face_corner=$(python3 -c "
import struct; d=open('clock.bmp','rb').read(); off=struct.unpack_from('<I',d,10)[0]
w,h=struct.unpack_from('<ii',d,18); stride=(w+3)&~3; i=d[off+(h-2)*stride+1]
b,g,r,_=d[54+4*i:58+4*i]; print('%02x%02x%02x'%(r,g,b))")
[ "$(drv pixel clockreel 1 1)" != "$face_corner" ] || fail "the window is not cut to the clock's outline"
expect_eq "display colour" "c2c999" "$(drv pixel clockreel 40 88)"
expect_eq "alarm off at first" "Alarm is OFF" "$(drv text clockreel 1006)"
expect_eq "first run arms 06:00:00" "06 00 00" "$(drv text clockreel 1003) $(drv text clockreel 1004) $(drv text clockreel 1008)"
wait_file alarm.cfg
wait_file "$link"
shot clockreel first-run

# --- A second start while one runs ends at once.
start_program clockreel.exe
wait_exit "$PROGRAM_PID" 90
kill -0 "$first" 2>/dev/null || fail "the first clock ended"

# --- Settings: snooze 25 minutes, autostart off (the shortcut goes) and on again (it comes back).
drv press clockreel 1022
drv wait-window "Alarm Settings" 30000 >/dev/null
drv key "Alarm Settings" 39            # to the Timer-Snooze page
read -r x y w h < <(control "Alarm Settings" 1003 | cut -f5 | tr ',' ' ')
drv click "Alarm Settings" $((x + w / 2)) $((y + h / 2))
drv key "Alarm Settings" 35            # End
drv key "Alarm Settings" 8
drv key "Alarm Settings" 8
drv chars "Alarm Settings" 25
# A click on the last tab opens the StartUp page.
read -r x y w h < <(control "Alarm Settings" 1046 | cut -f5 | tr ',' ' ')
drv click "Alarm Settings" $((x + w - 30)) $((y + 10))
visible "Alarm Settings" 1043 || fail "the StartUp page did not open"
shot "Alarm Settings" startup-page
drv press "Alarm Settings" 1043
drv press "Alarm Settings" 1
drv wait-gone "Alarm Settings" 30000
wait_until 5 test ! -e "$link"

drv press clockreel 1022
drv wait-window "Alarm Settings" 30000 >/dev/null
read -r x y w h < <(control "Alarm Settings" 1046 | cut -f5 | tr ',' ' ')
drv click "Alarm Settings" $((x + w - 30)) $((y + 10))
expect_eq "snooze kept by the dialog" "25" "$(drv text "Alarm Settings" 1003)"
drv press "Alarm Settings" 1043
drv press "Alarm Settings" 1
wait_file "$link" 5

# Closing with the alarm off quits at once and writes every setting.
drv close clockreel
wait_exit "$first" 90
stop_companion
expect_eq "alarm.cfg lines" 18 "$(wc -l <alarm.cfg)"
expect_eq "CR LF line ends" 18 "$(grep -c $'\r$' alarm.cfg)"
expect_eq "snooze minutes" 25 "$(cfg_line 2)"
expect_eq "autostart" 1 "$(cfg_line 16)"
expect_eq "Monday" 060000 "$(cfg_line 7)"

# --- An alarm a few seconds ahead rings: Snooze appears, STOP, the display turns red.
# Far enough ahead that a clock slow to start on a busy machine is up before the alarm is due.
day=$(date -d '+45 seconds' +%H%M%S)
write_cfg "$day"
start_program clockreel.exe
clock=$PROGRAM_PID
drv wait-window clockreel 90000 >/dev/null
expect_eq "alarm on" "Alarm is ON" "$(drv text clockreel 1006)"
visible clockreel 1019 && fail "Snooze shows before the alarm"
wait_until 120 visible clockreel 1019
expect_eq "ringing caption" "STOP" "$(drv text clockreel 1006)"
drv wait-colour clockreel 40 88 1 1 ff0000 1 10000 >/dev/null || fail "the display did not turn red while ringing"
shot clockreel ringing

# Snooze arms ten minutes from now and hides the button.
before=$(date -d '+10 minutes' +%H%M)
drv press clockreel 1019
after=$(date -d '+10 minutes' +%H%M)
armed="$(drv text clockreel 1003)$(drv text clockreel 1004)"
[ "$armed" = "$before" ] || expect_eq "snoozed alarm" "$after" "$armed"
visible clockreel 1019 && fail "Snooze still shows after snoozing"
expect_eq "after snooze" "Alarm is ON" "$(drv text clockreel 1006)"

# The Timer menu arms two hours ahead and counts down on its button; "Timer OFF" returns to the
# weekday schedule.
counting_down() { [[ "$(drv text clockreel 1023)" =~ ^01:5[0-9]:[0-9][0-9]$ ]]; }
drv menu clockreel 3012
wait_until 5 counting_down
drv menu clockreel 3010
expect_eq "timer off" "Timer" "$(drv text clockreel 1023)"
expect_eq "back to the schedule" "$day" "$(drv text clockreel 1003)$(drv text clockreel 1004)$(drv text clockreel 1008)"

# A time typed into the fields is armed whole: 23:30, not 2:3.
typed=0
if [ "$(date +%H)" -lt 23 ]; then
    type_field() {
        read -r x y w h < <(control clockreel "$1" | cut -f5 | tr ',' ' ')
        drv click clockreel $((x + w / 2)) $((y + h / 2))
        drv key clockreel 35  # End, then two Backspaces
        drv key clockreel 8
        drv key clockreel 8
        drv chars clockreel "$2"
    }
    type_field 1003 23
    type_field 1004 30
    drv key clockreel 9  # leaving the field shows two digits
    expect_eq "typed time" "2330" "$(drv text clockreel 1003)$(drv text clockreel 1004)"
    typed=1
fi

# --- Closing with the alarm on shows the reminder; OK writes the announced time for the companion.
drv close clockreel
drv wait-window Reminder 30000 >/dev/null
text=$(drv text Reminder 1044)
expect_contains "reminder" "Alarm is ON and set for " "$text"
[ $typed = 0 ] || expect_eq "reminder of the typed time" "Alarm is ON and set for today at 23:30" "$text"
shot Reminder reminder
drv press Reminder 1
wait_exit "$clock" 90
stop_companion
announced=$(printf '%s' "$text" | sed -E 's/.* at ([0-9]+):([0-9]+).*/\1 \2/')
read -r hour minute <<<"$announced"
day=$(date +%d)
case "$text" in *tomorrow*) day=$(date -d tomorrow +%d) ;; esac
expect_eq "nextalarm.txt" "$(printf '%02d%02d%s' "$hour" "$minute" "$day")" "$(head -c 6 nextalarm.txt)"
