/*
 * Works purely on its arguments, a note of hour, minute and day digits such as "073015" and a
 * local time, touching no window, file or timer.
 */
#include "clockreeltray/tray_logic.h"

#include "clockreel/alarm_note.h"

#include <algorithm>
#include <cstdio>

namespace clockreeltray {

using namespace clockreel;

std::string noteFromFile(std::string_view fileText) { return firstLine(fileText, 6); }

std::string trayTip(bool alarmOn, std::string_view note) {
    std::string text;
    if (alarmOn) {
        const std::string hour(note.substr(0, 2));
        // substr throws when it starts past the end, so the start is clamped: an empty note yields
        // a bare ":".
        const std::string minute(note.substr(std::min<std::size_t>(2, note.size()), 2));
        text = "Clockreel - alarm is ON - set for " + hour + ":" + minute + " ";
    } else {
        text = "Clockreel - alarm is OFF ";
    }
    text.pop_back();  // the closing blank
    return text;
}

bool alarmIsAMinuteAway(std::string_view note, LocalSeconds now) {
    const CivilTime ahead = toCivil(now + 60);
    return formatAlarmNote({ahead.hour, ahead.minute, ahead.day}) == note;
}

std::optional<long long> wakeUpDelaySeconds(std::string_view note, LocalSeconds now) {
    const auto parsed = parseAlarmNote(note);
    if (!parsed) return std::nullopt;
    const CivilTime c = toCivil(now);
    // At 22:10 a 07:30 note gives -52860; the added day makes it 33540 s, which is 07:29.
    long long delay = (parsed->hour - c.hour) * 3600LL + (parsed->minute - c.minute) * 60LL - 60;
    const bool earlier = parsed->hour < c.hour || (parsed->hour == c.hour && parsed->minute < c.minute);
    if (earlier) delay += kSecondsPerDay;
    // At 07:30 a 07:30 note gives -60: 1 s if dated today, otherwise 86340 s.
    if (delay <= 0) delay = parsed->day == c.day ? 1 : delay + kSecondsPerDay;
    return delay;
}

}  // namespace clockreeltray
