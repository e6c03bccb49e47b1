#include "clockreel/alarm_engine.h"

#include <algorithm>
#include <cstdio>

namespace clockreel {

namespace {

std::string format(const char* pattern, int a, int b = 0, int c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, a, b, c);
    return buf;
}

// soft -> Normal -> LOUD -> silence; a name outside the chain repeats itself.
std::optional<std::string> nextLouder(const std::string& sound) {
    if (sameFileName(sound, kSoftSound)) return std::string(kNormalSound);
    if (sameFileName(sound, kNormalSound)) return std::string(kLoudSound);
    if (sameFileName(sound, kLoudSound)) return std::nullopt;
    return sound;
}

}  // namespace

AlarmEngine::AlarmEngine(AlarmSettings& settings, AlarmPorts& ports) : settings_(settings), ports_(ports) {
    timerActive_ = settings_.timerHours != 0;
    rebuildTimerCaption();
}

void AlarmEngine::setArmedPart(int part, int value) {
    switch (part) {
    case 0: armed_.hour = std::clamp(value, 0, 23); break;
    case 1: armed_.minute = std::clamp(value, 0, 59); break;
    case 2: armed_.second = std::clamp(value, 0, 59); break;
    default: break;
    }
}

void AlarmEngine::tick(LocalSeconds now) {
    if (ringing_) {
        if (now < escalationStart_) escalationStart_ = now;  // the clock was set back
        if ((now - escalationStart_) / 60 >= settings_.escalationMinutes) escalate(now);
    }
    if (timerActive_ && settings_.alarmOn) countDown(now);
    // An alarm is caught even when the timer skipped its second: it fires when the armed time
    // fell anywhere since the previous tick.
    const bool reached = armedTimeReached(armed_, lastTick_, now);
    lastTick_ = now;
    if (settings_.alarmOn && reached) fire(now);
}

void AlarmEngine::fire(LocalSeconds now) {
    ports_.cancelSettingsDialog();
    if (settings_.alarmKind == 1) {
        stopPlayback();
        if (ports_.playMedia(settings_.mediaPath, settings_.fullScreenVideo)) {
            escalatingSound_ = false;
        } else {
            // The user is told, and the alarm rings with its sound at once rather than staying
            // silent until the escalation.
            ports_.reportMediaFailure();
            startSoundLoop();
        }
    } else {
        startSoundLoop();
    }
    sounding_ = true;
    ringing_ = true;
    escalationStart_ = now;
    snoozeVisible_ = true;
    ports_.showClockWindow();
}

void AlarmEngine::startSoundLoop() {
    ports_.playSoundLoop(settings_.soundName);
    loopSoundPlaying_ = true;
    currentSound_ = settings_.soundName;
    escalatingSound_ = true;
}

void AlarmEngine::mediaFinished(LocalSeconds now) {
    // A media alarm repeats until it is stopped: it rings again from the start.
    if (!sounding_ || escalatingSound_) return;
    ringing_ = true;
    if (!ports_.playMedia(settings_.mediaPath, settings_.fullScreenVideo)) startSoundLoop();
    sounding_ = true;
    escalationStart_ = now;
    snoozeVisible_ = true;
    ports_.showClockWindow();
}

void AlarmEngine::escalate(LocalSeconds now) {
    if (escalatingSound_) {
        const auto next = nextLouder(currentSound_);
        ports_.stopSound();
        loopSoundPlaying_ = false;
        if (next) {
            currentSound_ = *next;
            ports_.playSoundLoop(currentSound_);
            loopSoundPlaying_ = true;
        }
    } else {
        // A media alarm that did not wake anyone (or could not play) moves to the ringing sound.
        ports_.stopMedia();
        currentSound_ = std::string(kNormalSound);
        ports_.playSoundLoop(currentSound_);
        loopSoundPlaying_ = true;
        sounding_ = true;
        escalatingSound_ = true;
    }
    escalationStart_ = now;
}

void AlarmEngine::countDown(LocalSeconds now) {
    // Seconds until the armed time of day comes next, counted to the second before it so that the
    // display reads 00:00:00 as the alarm fires; an armed time past midnight counts across it.
    const int target = armed_.hour * 3600 + armed_.minute * 60 + armed_.second - 1;
    int left = (target - secondOfDay(now)) % static_cast<int>(kSecondsPerDay);
    if (left < 0) left += static_cast<int>(kSecondsPerDay);
    if (settings_.timerHours * 60 >= left / 60)
        timerCaption_ = format("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
}

void AlarmEngine::stopPlayback() {
    ports_.stopMedia();
    ports_.stopSound();
    loopSoundPlaying_ = false;
}

void AlarmEngine::toggleStop() {
    if (settings_.alarmOn) {
        if (sounding_) {
            stopPlayback();
            sounding_ = false;
        } else {
            settings_.alarmOn = false;
        }
        snoozed_ = false;
        ringing_ = false;
        settings_.timerHours = 0;
        timerActive_ = false;
        timerCaption_ = std::string(kCaptionTimer);
    } else {
        settings_.alarmOn = true;
    }
    snoozeVisible_ = false;
}

void AlarmEngine::stopSounding(LocalSeconds now) {
    if (sounding_) {
        stopPlayback();
        sounding_ = false;
        // The timer's next alarm counts from the one that just rang. Stopping nothing (opening
        // the settings, say) leaves the armed timer alarm where it is.
        if (timerActive_) armed_ = armedFromNow(now, settings_.timerHours, 0);
    }
    snoozeVisible_ = false;
}

void AlarmEngine::snooze(LocalSeconds now) {
    snoozed_ = true;
    stopSounding(now);
    armed_ = timerActive_ ? armedFromNow(now, settings_.timerHours, 0) : armedFromNow(now, 0, settings_.snoozeMinutes);
    ringing_ = false;
    snoozeVisible_ = false;
}

void AlarmEngine::chooseTimer(int hours, LocalSeconds now) {
    hours = std::clamp(hours, 0, 6);
    settings_.timerHours = hours;
    timerActive_ = hours != 0;
    // Switching the timer off returns to the weekday schedule; arming the present second, which
    // has just passed, would ring a day later at an odd time, or at once if the second's tick is
    // still to come.
    if (hours == 0) {
        const CivilTime next = toCivil(nextScheduledAlarm(settings_, now));
        armed_ = {next.hour, next.minute, next.second};
    } else {
        armed_ = armedFromNow(now, hours, 0);
    }
    rebuildTimerCaption();
    if (!settings_.alarmOn && hours >= 1) toggleStop();
}

void AlarmEngine::stopRinging(LocalSeconds now) {
    stopSounding(now);
    ringing_ = false;
}

void AlarmEngine::settingsChanged() {
    timerActive_ = settings_.timerHours != 0;
    rebuildTimerCaption();
}

std::optional<Reminder> AlarmEngine::closeWithReminder(LocalSeconds now) {
    if (!settings_.alarmOn) {
        settings_.timerHours = 0;
        return std::nullopt;
    }
    const CivilTime today = toCivil(now);
    const CivilTime tomorrow = toCivil(now + kSecondsPerDay);
    const int d = weekdayIndex(today);
    const DayTime& todays = settings_.days[d];
    const DayTime& tomorrows = settings_.days[(d + 1) % 7];
    const int h = armed_.hour, m = armed_.minute;
    const LocalSeconds typed = toLocalSeconds(today.year, today.month, today.day, h, m, 0);
    const LocalSeconds scheduled =
        toLocalSeconds(today.year, today.month, today.day, todays.hour, todays.minute, todays.second);

    Reminder r;
    if (now < typed) {
        // The armed time is still ahead today, and the clock would ring then had it stayed open.
        r.text = format("Alarm is ON and set for today at %d:%02d", h, m);
        r.note = {h, m, today.day};
    } else if (scheduled > now) {
        r.text = format("Alarm is ON and set for today at %d:%02d:%02d", todays.hour, todays.minute, todays.second);
        r.note = {todays.hour, todays.minute, today.day};
    } else {
        r.text = format("Alarm is ON and set for tomorrow at %d:%02d", tomorrows.hour, tomorrows.minute);
        r.note = {tomorrows.hour, tomorrows.minute, tomorrow.day};
    }
    return r;
}

void AlarmEngine::turnOffAlarm() {
    settings_.alarmOn = false;
    settings_.timerHours = 0;
    timerActive_ = false;
    rebuildTimerCaption();
}

std::string AlarmEngine::stopCaption() const {
    if (sounding_) return std::string(kCaptionStop);
    return std::string(settings_.alarmOn ? kCaptionAlarmOn : kCaptionAlarmOff);
}

std::string AlarmEngine::snoozeCaption() const {
    if (timerActive_) return format("Snooze (timer) %d ", settings_.timerHours) + "h";
    return format("Snooze %d ", settings_.snoozeMinutes) + "min";
}

void AlarmEngine::rebuildTimerCaption() {
    timerCaption_ = timerActive_ ? format("Timer ON -%dh", settings_.timerHours) : std::string(kCaptionTimer);
}

}  // namespace clockreel
