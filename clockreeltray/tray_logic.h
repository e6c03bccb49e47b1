// The tray companion's decisions: the icon tip, the 30-second check that starts the clock shortly
// before an alarm, and the delay of the wake-up timer set when the computer is about to sleep.
#pragma once

#include "clockreel/civil_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace clockreeltray {

using clockreel::LocalSeconds;

// The note as the companion keeps it: the first line of nextalarm.txt, at most 6 characters.
std::string noteFromFile(std::string_view fileText);

// The icon tip: "Clockreel - alarm is ON - set for HH:MM" or "Clockreel - alarm is OFF".
std::string trayTip(bool alarmOn, std::string_view note);

// The 30-second check: the time one minute ahead, as "%02d%02d%02d" of hour, minute and day of
// month, equals the note. Checks 30 s apart thus start the clock 30 to 90 s before the alarm.
bool alarmIsAMinuteAway(std::string_view note, LocalSeconds now);

// Seconds from now until the wake-up, one minute before the note's hour and minute (the present
// seconds are not counted). A time earlier in the day than now is tomorrow's; a delay of zero or
// less is tomorrow's too, unless the note is for today (the alarm is within the minute: wake at
// once, 1 s). Nothing when the note holds no valid time.
std::optional<long long> wakeUpDelaySeconds(std::string_view note, LocalSeconds now);

}  // namespace clockreeltray
