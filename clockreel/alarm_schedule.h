// Which alarm time the clock arms: the weekday schedule, the tray note, and times "from now".
#pragma once

#include "clockreel/alarm_note.h"
#include "clockreel/alarm_settings.h"
#include "clockreel/civil_time.h"

#include <optional>
#include <string_view>

namespace clockreel {

// The hour, minute and second the clock waits for; no date.
struct ArmedAlarm {
    int hour = 6;
    int minute = 0;
    int second = 0;
    friend bool operator==(const ArmedAlarm&, const ArmedAlarm&) = default;
};

// How the clock was started: by the user (no argument, or "tray" from the companion's icon) or
// by the companion's check shortly before an alarm ("trayalarm").
enum class StartMode { Normal, Tray, TrayAlarm };
StartMode parseStartMode(std::string_view commandLine);

// The date and time of the next alarm of the weekday schedule: today's entry when it has not
// passed, else tomorrow's entry on tomorrow's date.
LocalSeconds nextScheduledAlarm(const AlarmSettings& settings, LocalSeconds now);

// The instant a note names: the next date, from today on, whose day of month is the note's day
// (so a note written on the 31st for the 1st means the coming 1st), at the note's HH:MM:00.
LocalSeconds noteInstant(const AlarmNote& note, LocalSeconds now);

struct StartChoice {
    ArmedAlarm armed;
    bool quit = false;                     // "trayalarm" with the alarm off
    std::optional<AlarmNote> noteToWrite;  // written over nextalarm.txt's first six characters
};

// The start-up choice. noteFileExists tells whether nextalarm.txt exists, note what it holds.
// A note wins over the schedule only when it lies between now and the next scheduled alarm.
StartChoice chooseArmedAlarm(const AlarmSettings& settings, LocalSeconds now, StartMode mode, bool noteFileExists,
                             const std::optional<AlarmNote>& note);

// now's time of day plus hours and minutes, wrapped into a day (23:55:20 + 10 min = 00:05:20).
ArmedAlarm armedFromNow(LocalSeconds now, int hours, int minutes);

// Is the armed time of day reached in (previous, now]? Without a previous tick, or when the clock
// went back, only an exact match counts; a gap of a day or more always holds it; a second ticked
// twice counts once.
bool armedTimeReached(const ArmedAlarm& armed, std::optional<LocalSeconds> previous, LocalSeconds now);

}  // namespace clockreel
