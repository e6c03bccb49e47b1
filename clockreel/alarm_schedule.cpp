/*
 * Decides which time of day the clock waits for and whether a tick has reached it. At start the
 * weekday schedule gives a candidate, a note may replace it, and the start mode settles whether
 * the program quits or a note is written back. Dated instants are used for comparing, but the
 * armed result keeps only hour, minute and second.
 */
#include "clockreel/alarm_schedule.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace clockreel {

namespace {

int toSecondOfDay(const ArmedAlarm& a) { return a.hour * 3600 + a.minute * 60 + a.second; }

LocalSeconds todayAt(LocalSeconds now, const DayTime& t) {
    const CivilTime c = toCivil(now);
    return toLocalSeconds(c.year, c.month, c.day, t.hour, t.minute, t.second);
}

}  // namespace

StartMode parseStartMode(std::string_view commandLine) {
    while (!commandLine.empty() && std::isspace(static_cast<unsigned char>(commandLine.front())))
        commandLine.remove_prefix(1);
    while (!commandLine.empty() && std::isspace(static_cast<unsigned char>(commandLine.back())))
        commandLine.remove_suffix(1);
    // The whole trimmed argument has to match, in either case; anything else starts normally.
    if (sameFileName(commandLine, "trayalarm")) return StartMode::TrayAlarm;
    if (sameFileName(commandLine, "tray")) return StartMode::Tray;
    return StartMode::Normal;
}

LocalSeconds nextScheduledAlarm(const AlarmSettings& settings, LocalSeconds now) {
    const int today = weekdayIndex(toCivil(now));
    const LocalSeconds todays = todayAt(now, settings.days[today]);
    // An alarm due in this very second still counts as today's.
    if (now <= todays) return todays;
    return todayAt(now + kSecondsPerDay, settings.days[(today + 1) % 7]);
}

LocalSeconds noteInstant(const AlarmNote& note, LocalSeconds now) {
    const CivilTime c = toCivil(now);
    // In December this passes month 13, so toLocalSeconds has to accept it.
    const int month = note.day >= c.day ? c.month : c.month + 1;
    // A day the month does not have (the 31st in April) carries into the next month, as the
    // system's calendar functions carry it.
    return toLocalSeconds(c.year, month, note.day, note.hour, note.minute, 0);
}

StartChoice chooseArmedAlarm(const AlarmSettings& settings, LocalSeconds now, StartMode mode, bool noteFileExists,
                             const std::optional<AlarmNote>& note) {
    StartChoice choice;
    const LocalSeconds next = nextScheduledAlarm(settings, now);
    const CivilTime nextCivil = toCivil(next);
    choice.armed = {nextCivil.hour, nextCivil.minute, nextCivil.second};
    AlarmNote announced{nextCivil.hour, nextCivil.minute, nextCivil.day};

    if (note) {
        const LocalSeconds noted = noteInstant(*note, now);
        // Both ends count; a note outside this span leaves the schedule's choice standing.
        if (noted >= now && noted <= next) {
            choice.armed = {note->hour, note->minute, 0};
            announced = {note->hour, note->minute, toCivil(noted).day};
        }
    }

    if (mode == StartMode::TrayAlarm) {
        if (!settings.alarmOn) {
            choice.quit = true;
            return choice;
        }
        // In this mode a note is armed even when the span test above turned it down, and
        // noteToWrite stays empty.
        if (note) choice.armed = {note->hour, note->minute, 0};
        return choice;
    }
    if (noteFileExists) choice.noteToWrite = announced;
    return choice;
}

ArmedAlarm armedFromNow(LocalSeconds now, int hours, int minutes) {
    const CivilTime c = toCivil(now);
    int minute = c.minute + minutes;
    // For 23:55 plus 10 minutes, minute 65 carries one hour, and hour 24 wraps to 0.
    int hour = c.hour + hours + minute / 60;
    minute %= 60;
    hour %= 24;
    return {hour, minute, c.second};
}

bool armedTimeReached(const ArmedAlarm& armed, std::optional<LocalSeconds> previous, LocalSeconds now) {
    const int target = toSecondOfDay(armed);
    if (previous && now == *previous) return false;  // this second was looked at already
    if (!previous || now <= *previous) return secondOfDay(now) == target;
    if (now - *previous >= kSecondsPerDay) return true;
    int ahead = target - secondOfDay(*previous);
    // The previous second itself is excluded, so an equal target lies a full day ahead. From
    // 23:59:58 to a target of 00:00:01 the difference is -86397, which becomes 3.
    if (ahead <= 0) ahead += static_cast<int>(kSecondsPerDay);
    return *previous + ahead <= now;
}

}  // namespace clockreel
