// The alarm clock's run-time logic: firing once per second, the sound escalation, stop, snooze,
// the hourly timer and the reminder shown on closing. It owns no window and no device: playback
// and the window's reactions go through AlarmPorts, time comes in as arguments, and the window
// reads the captions and flags back after every call.
#pragma once

#include "clockreel/alarm_note.h"
#include "clockreel/alarm_schedule.h"
#include "clockreel/alarm_settings.h"
#include "clockreel/civil_time.h"

#include <optional>
#include <string>

namespace clockreel {

// What the alarm logic asks of the program around it.
class AlarmPorts {
public:
    virtual ~AlarmPorts() = default;
    // A built-in sound from the installation folder, looping until stopSound.
    virtual void playSoundLoop(const std::string& fileName) = 0;
    virtual void stopSound() = 0;
    // An audio or video file; false when it cannot be played.
    virtual bool playMedia(const std::string& path, bool fullScreen) = 0;
    virtual void stopMedia() = 0;
    // Stops a test running in the settings dialog and cancels the dialog, if one is open.
    virtual void cancelSettingsDialog() = 0;
    // Restores and shows the clock window.
    virtual void showClockWindow() = 0;
    // "Sorry, cannot open media file"; shown after the call that found it has returned.
    virtual void reportMediaFailure() = 0;
};

struct Reminder {
    std::string text;  // "Alarm is ON and set for ..."
    AlarmNote note;    // the announced alarm, for nextalarm.txt
};

inline constexpr std::string_view kCaptionAlarmOn = "Alarm is ON";
inline constexpr std::string_view kCaptionAlarmOff = "Alarm is OFF";
inline constexpr std::string_view kCaptionStop = "STOP";
inline constexpr std::string_view kCaptionTimer = "Timer";

class AlarmEngine {
public:
    AlarmEngine(AlarmSettings& settings, AlarmPorts& ports);

    const ArmedAlarm& armed() const { return armed_; }
    void setArmed(const ArmedAlarm& armed) { armed_ = armed; }
    // An edited "Set Alarm" field: 0 hour, 1 minute, 2 second; the value is clamped to its range.
    void setArmedPart(int part, int value);

    // Once per second: escalation, the timer count-down, then firing.
    void tick(LocalSeconds now);
    // The media alarm's file played to its end: it plays again, and the alarm rings on.
    void mediaFinished(LocalSeconds now);
    // The Stop Alarm button and Escape.
    void toggleStop();
    // The Snooze button and Space.
    void snooze(LocalSeconds now);
    // The Timer menu: 0 = "Timer OFF", 1..6 = "Every n hours".
    void chooseTimer(int hours, LocalSeconds now);
    // Stops whatever plays; after a sounding timer alarm the timer is armed again from now.
    void stopSounding(LocalSeconds now);
    // Silence and leave the ringing state: a video window closed by the user.
    void stopRinging(LocalSeconds now);
    // Before the settings dialog opens: the same.
    void prepareForSettings(LocalSeconds now) { stopRinging(now); }
    // After the settings dialog's OK wrote its values back.
    void settingsChanged();

    // The close button: nothing when the alarm is off (the timer is cleared and the program may
    // quit), else the reminder to show.
    std::optional<Reminder> closeWithReminder(LocalSeconds now);
    // "Turn Off the Alarm and Quit".
    void turnOffAlarm();

    // Captions and flags the window shows.
    std::string stopCaption() const;
    std::string snoozeCaption() const;
    const std::string& timerCaption() const { return timerCaption_; }
    // Each paint of the window rebuilds the timer caption from the timer state.
    void rebuildTimerCaption();
    bool snoozeVisible() const { return snoozeVisible_; }
    bool sounding() const { return sounding_; }
    bool ringing() const { return ringing_; }
    bool snoozed() const { return snoozed_; }
    bool timerActive() const { return timerActive_; }
    bool escalatingSound() const { return escalatingSound_; }
    bool loopSoundPlaying() const { return loopSoundPlaying_; }
    const std::string& currentSound() const { return currentSound_; }

private:
    void fire(LocalSeconds now);
    void escalate(LocalSeconds now);
    void countDown(LocalSeconds now);
    void stopPlayback();
    void startSoundLoop();

    AlarmSettings& settings_;
    AlarmPorts& ports_;
    ArmedAlarm armed_{};
    std::optional<LocalSeconds> lastTick_;
    bool sounding_ = false;
    bool ringing_ = false;
    bool snoozed_ = false;
    bool timerActive_ = false;
    bool loopSoundPlaying_ = false;
    bool escalatingSound_ = false;
    bool snoozeVisible_ = false;
    std::string currentSound_;
    LocalSeconds escalationStart_ = 0;
    std::string timerCaption_;
};

}  // namespace clockreel
