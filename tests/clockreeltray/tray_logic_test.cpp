/*
 * Checks the rules the tray companion derives from a short note of the next alarm: whether the
 * clock should be started now, what the tip says, and how long to wait before waking the computer.
 * The note is six digits, hour, minute and day of the month, and the current time is passed in, so
 * no case depends on the real clock.
 */
#include "clockreeltray/tray_logic.h"

#include <gtest/gtest.h>

using namespace clockreeltray;
using clockreel::toLocalSeconds;

namespace {
LocalSeconds at(int day, int h, int mi, int s, int month = 5) { return toLocalSeconds(2024, month, day, h, mi, s); }
}  // namespace

TEST(TrayCheck, StartsTheClockBetweenThirtyAndNinetySecondsBeforeTheAlarm) {
    struct Case {
        const char* note;
        LocalSeconds now;
        bool start;
    };
    // The cases agree with adding 60 s to now and matching hour, minute and day: 07:29:00 becomes
    // 07:30:00 and starts the clock, 07:28:59 becomes 07:29:59 and does not. Notes that are empty
    // or too short start nothing.
    const Case cases[] = {
        {"073015", at(15, 7, 29, 40), true},  {"073015", at(15, 7, 29, 0), true},
        {"073015", at(15, 7, 28, 59), false}, {"073015", at(15, 7, 30, 10), false},
        {"073015", at(14, 7, 29, 40), false},  // the day counts
        {"000016", at(15, 23, 59, 20), true},  // over midnight
        {"000001", at(31, 23, 59, 30), true},  // over a month end, 31 May -> 1 June
        {"", at(15, 7, 29, 40), false},       {"0730", at(15, 7, 29, 40), false},
    };
    for (const Case& c : cases) EXPECT_EQ(alarmIsAMinuteAway(c.note, c.now), c.start) << c.note;
}

TEST(TrayTip, ShowsTheNotedTimeWithoutTheClosingBlank) {
    EXPECT_EQ(trayTip(true, "073015"), "Clockreel - alarm is ON - set for 07:30");
    EXPECT_EQ(trayTip(false, "073015"), "Clockreel - alarm is OFF");
    EXPECT_EQ(trayTip(true, ""), "Clockreel - alarm is ON - set for :");
    EXPECT_EQ(noteFromFile("0730159\r\nmore"), "073015");
}

TEST(WakeUpDelay, OneMinuteBeforeTheNotedTimeAndNeverAtOnceForTomorrow) {
    struct Case {
        const char* what;
        const char* note;
        LocalSeconds now;
        std::optional<long long> delay;
    };
    // Seconds of the present minute are dropped and one minute is taken off: 22:00:45 to 06:30 is
    // 8 h 30 min less 1 min. For today's 09:01 at 09:00 that leaves 0, and for 09:00 it leaves
    // -60; both are raised to 1.
    const Case cases[] = {
        {"22:00 to 06:30", "063016", at(15, 22, 0, 0), 8 * 3600 + 29 * 60},
        {"present seconds not counted", "063016", at(15, 22, 0, 45), 8 * 3600 + 29 * 60},
        {"later today", "120015", at(15, 9, 0, 0), 2 * 3600 + 59 * 60},
        {"noted minute is now, for tomorrow", "090016", at(15, 9, 0, 30), 86'400 - 60},
        {"noted minute is next, for tomorrow", "090116", at(15, 9, 0, 30), 86'400},
        {"noted minute is next, today", "090115", at(15, 9, 0, 30), 1},
        {"noted minute is now, today", "090015", at(15, 9, 0, 30), 1},
        {"no note", "", at(15, 9, 0, 0), std::nullopt},
        {"placeholder", "000000", at(15, 9, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(wakeUpDelaySeconds(c.note, c.now), c.delay) << c.what;
}
