// The alarm's run-time logic over recording ports and a clock the test moves.
#include "clockreel/alarm_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace clockreel;

namespace {

// Logs the engine's calls to the outside as text, in order. playMedia answers with mediaPlays,
// which is false unless a test sets it, so a media alarm takes the failure path by default.
struct RecordingPorts : AlarmPorts {
    std::vector<std::string> calls;
    bool mediaPlays = false;
    void playSoundLoop(const std::string& name) override { calls.push_back("loop " + name); }
    void stopSound() override { calls.push_back("stop sound"); }
    bool playMedia(const std::string& path, bool fullScreen) override {
        calls.push_back("media " + path + (fullScreen ? " full" : ""));
        return mediaPlays;
    }
    void stopMedia() override { calls.push_back("stop media"); }
    void cancelSettingsDialog() override { calls.push_back("cancel settings"); }
    void showClockWindow() override { calls.push_back("show"); }
    void reportMediaFailure() override { calls.push_back("media failed"); }
    // For checks where it matters that a call was made, not when; calls.back() and whole-log
    // comparisons cover the order.
    bool played(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// The default day is Monday 13 May 2024. Tests that run past midnight pass 14.
LocalSeconds at(int h, int mi, int s, int day = 13) { return toLocalSeconds(2024, 5, day, h, mi, s); }

// The engine works on the fixture's own settings: tests change them after construction and read
// the engine's changes back from them. settings and ports are declared before engine because its
// initializer uses them. The constructor arms 07:00:00 with the alarm on, which the tests below
// start from unless they arm something else.
class Engine : public ::testing::Test {
protected:
    Engine() {
        settings.alarmOn = true;
        engine.setArmed({7, 0, 0});
    }
    // Ticks once per second from..to inclusive, as the display's timer does.
    void tickThrough(LocalSeconds from, LocalSeconds to) {
        for (LocalSeconds t = from; t <= to; ++t) engine.tick(t);
    }
    AlarmSettings settings;
    RecordingPorts ports;
    AlarmEngine engine{settings, ports};
};

}  // namespace

// The alarm fires when the armed second lies between the previous tick and the current one, so a
// late timer cannot miss it. The ticks before 07:00:00 matter, as they give the engine the earlier
// end of that span.
TEST_F(Engine, FiresOnTheArmedSecondEvenWhenTheTickSkipsIt) {
    engine.tick(at(6, 59, 58));
    engine.tick(at(6, 59, 59));
    EXPECT_FALSE(engine.sounding());
    engine.tick(at(7, 0, 1));  // 07:00:00 never ticked
    EXPECT_TRUE(engine.sounding());
    EXPECT_TRUE(engine.ringing());
    EXPECT_TRUE(engine.snoozeVisible());
    EXPECT_EQ(engine.stopCaption(), "STOP");
    // The order is part of the check: an open settings dialog is cancelled first, then the sound
    // starts, then the clock window is shown.
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"cancel settings", "loop soft.wav", "show"}));
    ports.calls.clear();
    tickThrough(at(7, 0, 2), at(7, 0, 40));
    EXPECT_TRUE(ports.calls.empty()) << "fires once";
}

// Ticks pass over the armed second just as in the firing tests, so the alarmOn flag is the one
// thing that keeps it silent.
TEST_F(Engine, AnAlarmThatIsOffNeverFires) {
    settings.alarmOn = false;
    tickThrough(at(6, 59, 59), at(7, 0, 1));
    EXPECT_FALSE(engine.sounding());
    EXPECT_TRUE(ports.calls.empty());
    EXPECT_EQ(engine.stopCaption(), "Alarm is OFF");
}

// With the default interval of five minutes the sound changes at minutes 5 and 10 and goes silent
// at 15.
TEST_F(Engine, EscalatesSoftNormalLoudThenSilence) {
    struct Step {
        int minute;
        const char* sound;
        bool looping;
        const char* lastCall;
    };
    // Each row gives the state right after the tick at that minute. At minute 4 the last call is
    // still "show", which proves that nothing was restarted in between. From minute 15 the loop
    // has stopped, but currentSound keeps naming the last sound.
    const Step steps[] = {
        {0, "soft.wav", true, "show"},
        {4, "soft.wav", true, "show"},
        {5, "Normal.wav", true, "loop Normal.wav"},
        {10, "LOUD.wav", true, "loop LOUD.wav"},
        {15, "LOUD.wav", false, "stop sound"},
        {20, "LOUD.wav", false, "stop sound"},
    };
    engine.tick(at(6, 59, 59));
    LocalSeconds t = at(7, 0, 0);
    for (const Step& s : steps) {
        tickThrough(t, at(7, s.minute, 0));
        // The next stretch starts one second later, so no second is ticked twice and none is left
        // out.
        t = at(7, s.minute, 1);
        SCOPED_TRACE(s.minute);
        EXPECT_EQ(engine.currentSound(), s.sound);
        EXPECT_EQ(engine.loopSoundPlaying(), s.looping);
        EXPECT_EQ(ports.calls.back(), s.lastCall);
        EXPECT_EQ(engine.stopCaption(), "STOP") << "the window still offers to stop";
    }
}

// A sound with no louder successor is started again at each step, here after one minute, instead
// of switching to one of the chain's files.
TEST_F(Engine, ASoundOutsideTheChainRepeatsItself) {
    settings.soundName = "cuckoo.wav";
    settings.escalationMinutes = 1;
    tickThrough(at(6, 59, 59), at(7, 1, 0));
    EXPECT_EQ(ports.calls.back(), "loop cuckoo.wav");
    EXPECT_EQ(engine.currentSound(), "cuckoo.wav");
}

// mediaPlays is left false, so playback fails. The engine stops whatever was playing before it
// tries the file, reports the failure, and then starts the sound within the same tick, so the
// alarm is never silent.
TEST_F(Engine, AMediaAlarmThatCannotPlayReportsAndRingsItsSoundAtOnce) {
    settings.alarmKind = 1;
    settings.mediaPath = "C:\\Media\\wake.avi";
    settings.fullScreenVideo = true;
    tickThrough(at(6, 59, 59), at(7, 0, 0));
    EXPECT_EQ(ports.calls,
              (std::vector<std::string>{"cancel settings", "stop media", "stop sound", "media C:\\Media\\wake.avi full",
                                        "media failed", "loop soft.wav", "show"}));
    EXPECT_TRUE(engine.ringing());
    EXPECT_TRUE(engine.loopSoundPlaying());
    EXPECT_EQ(engine.stopCaption(), "STOP");
    // From there it escalates as a sound alarm does.
    engine.tick(at(7, 5, 0));
    EXPECT_EQ(ports.calls.back(), "loop Normal.wav");
    engine.tick(at(7, 10, 0));
    EXPECT_EQ(ports.calls.back(), "loop LOUD.wav");
}

// The end of the file starts it again and moves the start of the escalation: a replay at 07:04:00
// puts the first step at 07:09:00, not 07:05:00. A file shorter than the interval can therefore
// repeat without the sound ever taking over.
TEST_F(Engine, AMediaAlarmPlaysAgainEachTimeItsFileEndsUntilStopped) {
    settings.alarmKind = 1;
    settings.mediaPath = "C:\\Media\\song.mp3";
    ports.mediaPlays = true;
    tickThrough(at(6, 59, 59), at(7, 0, 0));
    EXPECT_FALSE(engine.loopSoundPlaying());
    ports.calls.clear();
    engine.tick(at(7, 4, 0));
    engine.mediaFinished(at(7, 4, 0));
    // A replay just plays the file and shows the window. The dialog and stop calls of the first
    // firing are not repeated.
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"media C:\\Media\\song.mp3", "show"}));
    EXPECT_TRUE(engine.sounding());
    EXPECT_TRUE(engine.snoozeVisible());
    // The replay counts the escalation from its own start.
    engine.tick(at(7, 8, 59));
    EXPECT_FALSE(engine.loopSoundPlaying());
    engine.tick(at(7, 9, 0));
    EXPECT_EQ(ports.calls.back(), "loop Normal.wav");

    // Once stopped, a late end of file starts nothing.
    engine.toggleStop();
    ports.calls.clear();
    engine.mediaFinished(at(7, 9, 5));
    EXPECT_TRUE(ports.calls.empty());
}

// The first playback succeeds and the replay does not, so the fallback to the sound has to work in
// mediaFinished as well as in tick.
TEST_F(Engine, AReplayThatFailsRingsTheSound) {
    settings.alarmKind = 1;
    settings.mediaPath = "C:\\Media\\song.mp3";
    ports.mediaPlays = true;
    tickThrough(at(6, 59, 59), at(7, 0, 0));
    ports.mediaPlays = false;  // the file went away while it played
    engine.mediaFinished(at(7, 3, 0));
    EXPECT_EQ(ports.calls.back(), "show");
    EXPECT_TRUE(ports.played("loop soft.wav"));
    EXPECT_TRUE(engine.loopSoundPlaying());
}

// One button has three meanings, chosen by state: while the alarm sounds it stops it and leaves it
// switched on, otherwise it turns an alarm that is on off, and one that is off on. Stopping also
// ends timer mode, so timerHours drops from 2 to 0.
TEST_F(Engine, StopThenOffThenOn) {
    settings.timerHours = 2;
    engine.settingsChanged();
    tickThrough(at(6, 59, 59), at(7, 0, 0));
    engine.toggleStop();  // stops the ringing alarm
    EXPECT_FALSE(engine.sounding());
    EXPECT_FALSE(engine.ringing());
    EXPECT_TRUE(settings.alarmOn);
    EXPECT_EQ(engine.stopCaption(), "Alarm is ON");
    EXPECT_EQ(settings.timerHours, 0);
    EXPECT_EQ(engine.timerCaption(), "Timer");
    EXPECT_FALSE(engine.snoozeVisible());
    EXPECT_TRUE(ports.played("stop sound"));
    engine.toggleStop();  // switches it off
    EXPECT_FALSE(settings.alarmOn);
    EXPECT_EQ(engine.stopCaption(), "Alarm is OFF");
    engine.toggleStop();  // and on again
    EXPECT_TRUE(settings.alarmOn);
    EXPECT_EQ(engine.stopCaption(), "Alarm is ON");
}

// Ten minutes after 23:55:20 is 00:05:20. The armed time holds no date, so the hour simply wraps,
// and the ticks run on into day 14 to show that it stays quiet until then and rings on that
// second.
TEST_F(Engine, SnoozeArmsFromNowAndWrapsOverMidnight) {
    engine.setArmed({23, 55, 20});
    tickThrough(at(23, 55, 19), at(23, 55, 20));
    ASSERT_TRUE(engine.sounding());
    engine.snooze(at(23, 55, 20));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{0, 5, 20}));
    EXPECT_FALSE(engine.sounding());
    EXPECT_FALSE(engine.ringing());
    EXPECT_TRUE(engine.snoozed());
    EXPECT_FALSE(engine.snoozeVisible());
    tickThrough(at(23, 55, 21), at(0, 5, 19, 14));
    EXPECT_FALSE(engine.sounding());
    engine.tick(at(0, 5, 20, 14));
    EXPECT_TRUE(engine.sounding()) << "the snoozed alarm rings";
}

// Snooze counts from the moment it is pressed, not from the armed time. It adds ten minutes
// normally, but the timer's hours in timer mode: 12:30:05 plus 3 hours is 15:30:05.
TEST_F(Engine, SnoozeWhileSilentAndSnoozeInTimerMode) {
    engine.snooze(at(10, 55, 20));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{11, 5, 20}));
    engine.chooseTimer(3, at(12, 0, 0));
    engine.snooze(at(12, 30, 5));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{15, 30, 5}));
    EXPECT_EQ(engine.snoozeCaption(), "Snooze (timer) 3 h");
}

// Choosing a timer must switch on an alarm that was off, or the time it arms would pass in
// silence. 22:30:05 plus 2 hours wraps to 00:30:05.
TEST_F(Engine, TimerMenuArmsHoursAheadAndSwitchesTheAlarmOn) {
    settings.alarmOn = false;
    engine.chooseTimer(2, at(22, 30, 5));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{0, 30, 5}));
    EXPECT_TRUE(settings.alarmOn);
    EXPECT_TRUE(engine.timerActive());
    EXPECT_EQ(engine.timerCaption(), "Timer ON -2h");
    EXPECT_EQ(engine.snoozeCaption(), "Snooze (timer) 2 h");
}

// A choice of 0 hours ends timer mode and arms the next entry of the weekly schedule, where
// days[0] is Monday. At 09:30:15 on Monday 6:45 has passed, so Tuesday's 7:10 is armed.
TEST_F(Engine, TimerOffReturnsToTheScheduleInsteadOfThePassedSecond) {
    settings.days[0] = {6, 45, 0};  // 2024-05-13 is a Monday
    settings.days[1] = {7, 10, 0};
    engine.chooseTimer(4, at(9, 0, 0));
    engine.chooseTimer(0, at(9, 30, 15));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{7, 10, 0}));
    EXPECT_FALSE(engine.timerActive());
    EXPECT_EQ(engine.timerCaption(), "Timer");
    EXPECT_EQ(engine.snoozeCaption(), "Snooze 10 min");
    // Starts one second before the switch, so the second in which it happened lies inside the
    // ticked range.
    tickThrough(at(9, 30, 14), at(9, 30, 20));
    EXPECT_FALSE(engine.sounding()) << "switching the timer off never rings";
}

// The caption shows one second less than the plain difference: from 22:30:06 to 00:30:05 is
// 1:59:59 and it reads 01:59:58. It therefore reaches 00:00:00 on the last second before the alarm
// rings.
TEST_F(Engine, CountDownShowsTheTimeLeftAcrossMidnight) {
    engine.chooseTimer(2, at(22, 30, 5));  // armed 00:30:05
    struct Case {
        LocalSeconds now;
        const char* caption;
    };
    const Case cases[] = {
        {at(22, 30, 6), "01:59:58"},
        {at(23, 30, 5), "00:59:59"},
        {at(0, 30, 4, 14), "00:00:00"},
    };
    for (const Case& c : cases) {
        engine.tick(c.now);
        EXPECT_EQ(engine.timerCaption(), c.caption);
    }
    // Puts the fixed caption back in place of the count-down, with the hours that were chosen.
    engine.rebuildTimerCaption();
    EXPECT_EQ(engine.timerCaption(), "Timer ON -2h");
}

// At 08:00:01 the alarm is 2:59:59 away, more than the one-hour timer, so the fixed caption stays.
// At 10:00:00 exactly one hour is left, which already counts as within the interval.
TEST_F(Engine, CountDownWaitsUntilTheAlarmIsWithinTheTimerInterval) {
    engine.chooseTimer(1, at(8, 0, 0));
    engine.setArmed({11, 0, 0});  // typed by hand, three hours ahead
    engine.tick(at(8, 0, 1));
    EXPECT_EQ(engine.timerCaption(), "Timer ON -1h");
    engine.tick(at(10, 0, 0));
    EXPECT_EQ(engine.timerCaption(), "00:59:59");
}

// Opening the settings while nothing rings leaves the armed time alone. Stopping a ringing timer
// alarm arms it again from the moment of the stop: 12:00:30 plus 4 hours is 16:00:30. toggleStop
// differs, as it ends timer mode.
TEST_F(Engine, ATimerAlarmReArmsWhenStoppedButNotWhenNothingRang) {
    engine.chooseTimer(4, at(8, 0, 0));  // armed 12:00:00
    engine.prepareForSettings(at(9, 0, 0));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{12, 0, 0})) << "opening the settings keeps the timer alarm";
    tickThrough(at(11, 59, 59), at(12, 0, 0));
    ASSERT_TRUE(engine.sounding());
    engine.stopSounding(at(12, 0, 30));
    EXPECT_EQ(engine.armed(), (ArmedAlarm{16, 0, 30}));
    EXPECT_FALSE(engine.sounding());
    EXPECT_EQ(engine.stopCaption(), "Alarm is ON");
}

// The reminder takes the first of three times that is still to come: the armed time today, today's
// schedule entry, and then tomorrow's entry. The note carries the hour, minute and day of the
// month for the chosen time.
TEST_F(Engine, ReminderTexts) {
    settings.days[0] = {6, 0, 0};   // Monday 2024-05-13
    settings.days[1] = {7, 30, 0};  // Tuesday
    settings.days[4] = {8, 15, 0};  // Friday 2024-05-31
    settings.days[5] = {9, 5, 0};   // Saturday 2024-06-01
    struct Case {
        const char* what;
        ArmedAlarm armed;
        LocalSeconds now;
        const char* text;
        AlarmNote note;
    };
    // The second row arms 7:30, the same as Tuesday's entry, but at 05:00 on Monday it is still
    // ahead and so means today. The last row is Friday 31 May at 21:00: both of that day's times
    // have passed, Saturday's 9:05 is used, and the day in the note rolls over to 1.
    const Case cases[] = {
        {"typed time still ahead", {11, 45, 0}, at(9, 0, 0), "Alarm is ON and set for today at 11:45", {11, 45, 13}},
        {"ahead today and equal to tomorrow's entry",
         {7, 30, 0},
         at(5, 0, 0),
         "Alarm is ON and set for today at 7:30",
         {7, 30, 13}},
        {"typed time passed, schedule ahead",
         {4, 0, 0},
         at(5, 0, 0),
         "Alarm is ON and set for today at 6:00:00",
         {6, 0, 13}},
        {"both passed: tomorrow's entry",
         {6, 0, 0},
         at(20, 0, 0),
         "Alarm is ON and set for tomorrow at 7:30",
         {7, 30, 14}},
        {"tomorrow is next month",
         {8, 15, 0},
         toLocalSeconds(2024, 5, 31, 21, 0, 0),
         "Alarm is ON and set for tomorrow at 9:05",
         {9, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.setArmed(c.armed);
        const auto reminder = engine.closeWithReminder(c.now);
        // Stops the test when no reminder came back, since the next lines dereference it.
        ASSERT_TRUE(reminder);
        EXPECT_EQ(reminder->text, c.text);
        EXPECT_EQ(reminder->note, c.note);
    }
}

// timerHours is set to 3 again after the alarm is switched off, so the final zero can only come
// from closing.
TEST_F(Engine, ClosingWithTheAlarmOffClearsTheTimerAndShowsNoReminder) {
    engine.chooseTimer(3, at(8, 0, 0));
    engine.toggleStop();  // not sounding: switches the alarm off
    settings.timerHours = 3;
    EXPECT_FALSE(engine.closeWithReminder(at(9, 0, 0)));
    EXPECT_EQ(settings.timerHours, 0);
}

// Turning the alarm off also ends a running timer, in the settings as well as in what the engine
// reports.
TEST_F(Engine, TurnOffAndQuit) {
    engine.chooseTimer(3, at(8, 0, 0));
    engine.turnOffAlarm();
    EXPECT_FALSE(settings.alarmOn);
    EXPECT_EQ(settings.timerHours, 0);
    EXPECT_FALSE(engine.timerActive());
}

// Parts 0, 1 and 2 are hour, minute and second, and each call changes one of them. Values out of
// range are clamped to the nearest limit: hour 99 becomes 23 and minute -4 becomes 0.
TEST_F(Engine, EditedFieldsArmTheirWholeValueWithinRange) {
    engine.setArmedPart(0, 23);
    engine.setArmedPart(1, 30);
    engine.setArmedPart(2, 0);
    EXPECT_EQ(engine.armed(), (ArmedAlarm{23, 30, 0}));
    engine.setArmedPart(0, 99);
    engine.setArmedPart(1, -4);
    EXPECT_EQ(engine.armed(), (ArmedAlarm{23, 0, 0}));
}
