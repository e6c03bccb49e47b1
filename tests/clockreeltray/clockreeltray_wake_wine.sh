# The wake-up timer: a power notice makes the companion set a timer one minute before the noted
# alarm, stay responsive while it waits, and start the clock when the timer comes.

copy_fixture tests/clockreeltray/clockreel_power_notice.exe
: >alarm.cfg
for line in 1 0 10 0 0 soft.wav 'C:\windows\Media\passport.mid' 060000 060000 060000 060000 060000 060000 060000 05 1 0 0; do
    printf '%s\r\n' "$line" >>alarm.cfg
done
# Three minutes ahead, noted for tomorrow's date: the 30-second check never matches it, while the
# wake-up, which goes by the hour and minute, comes a minute later than it would for an alarm two
# minutes ahead, so a companion slow to start on a busy machine has the notice well before then.
note="$(date -d '+3 minutes' +%H%M)$(date -d tomorrow +%d)"
[ "${note:0:4}" \> "$(date +%H%M)" ] || { echo "SKIP: too close to midnight for this test"; exit 77; }
printf '%s\r\n' "$note" >nextalarm.txt

start_program clockreeltray.exe
wait_window_exists clockreeltray 60
"$WINE" clockreel_power_notice.exe || fail "the companion did not answer the power notice ($?)"
# A second notice while the wake-up is pending is answered at once and changes nothing.
"$WINE" clockreel_power_notice.exe || fail "the companion did not answer while a wake-up is pending ($?)"
test_pgrep -f 'clockreel[.]exe' && fail "the clock started before its time"

drv wait-window clockreel 240000 >/dev/null
test_pgrep -af 'clockreel[.]exe' | grep -q trayalarm && fail "the clock was started by the check, not the wake-up"
expect_eq "alarm on" "Alarm is ON" "$(drv text clockreel 1006)"
