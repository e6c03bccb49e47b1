// The armed alarm chosen at start, times "from now", and whether a tick reached the armed time.
#include "clockreel/alarm_schedule.h"

#include <gtest/gtest.h>

using namespace clockreel;

namespace {

LocalSeconds at(int y, int mo, int d, int h, int mi, int s = 0) { return toLocalSeconds(y, mo, d, h, mi, s); }

// 2024-05-13 is a Monday.
AlarmSettings weekSchedule() {
    AlarmSettings s;
    s.alarmOn = true;
    // Entries run from Monday to Sunday and all differ, so an expected time shows which weekday it
    // came from. Only Thursday has nonzero seconds, to prove that they survive.
    s.days = {DayTime{6, 0, 0}, {6, 30, 0}, {7, 0, 0}, {7, 15, 30}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}};
    return s;
}

}  // namespace

TEST(ChooseArmedAlarm, WeekdaysNotesAndMonthEnds) {
    struct Case {
        const char* what;
        LocalSeconds now;
        StartMode mode;
        // Separate from note because a file can exist without a usable note. The chosen alarm is
        // then still written to it, whereas without a file nothing is written.
        bool noteFile;
        std::optional<AlarmNote> note;
        ArmedAlarm armed;
        std::optional<AlarmNote> written;
    };
    // The candidate is today's entry, or tomorrow's once today's has passed. In the normal start a
    // note replaces it only if it falls between now and that candidate: on the 13th at 22:00 the
    // candidate is 6:30 on the 14th, so a note for 5:45 wins and one for 7:00 loses. A note has no
    // month, so day 1 read on 31 May means 1 June, and day 31 read on 30 April is written back as
    // day 1. An armed note has zero seconds.
    const Case cases[] = {
        {"today's time ahead",
         at(2024, 5, 13, 5, 0),
         StartMode::Normal,
         true,
         std::nullopt,
         {6, 0, 0},
         AlarmNote{6, 0, 13}},
        {"today's time passed: Tuesday's entry",
         at(2024, 5, 13, 6, 0, 1),
         StartMode::Normal,
         true,
         std::nullopt,
         {6, 30, 0},
         AlarmNote{6, 30, 14}},
        {"exactly now is not passed",
         at(2024, 5, 13, 6, 0, 0),
         StartMode::Normal,
         false,
         std::nullopt,
         {6, 0, 0},
         std::nullopt},
        {"Sunday evening: Monday's entry",
         at(2024, 5, 19, 22, 0),
         StartMode::Normal,
         true,
         std::nullopt,
         {6, 0, 0},
         AlarmNote{6, 0, 20}},
        {"Thursday keeps its seconds",
         at(2024, 5, 16, 1, 0),
         StartMode::Tray,
         false,
         std::nullopt,
         {7, 15, 30},
         std::nullopt},
        {"note between now and the next alarm wins",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         true,
         AlarmNote{5, 45, 14},
         {5, 45, 0},
         AlarmNote{5, 45, 14}},
        {"note later today wins",
         at(2024, 5, 13, 7, 0),
         StartMode::Normal,
         true,
         AlarmNote{23, 10, 13},
         {23, 10, 0},
         AlarmNote{23, 10, 13}},
        {"note already passed",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         true,
         AlarmNote{21, 0, 13},
         {6, 30, 0},
         AlarmNote{6, 30, 14}},
        {"note beyond the next alarm",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         true,
         AlarmNote{7, 0, 14},
         {6, 30, 0},
         AlarmNote{6, 30, 14}},
        {"stale note from earlier this month",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         true,
         AlarmNote{5, 0, 12},
         {6, 30, 0},
         AlarmNote{6, 30, 14}},
        // Tuesday's entry is later than Monday's: a note between them still wins.
        {"note before tomorrow's own entry",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         true,
         AlarmNote{6, 15, 14},
         {6, 15, 0},
         AlarmNote{6, 15, 14}},
        {"month end: a note for the 1st read on the 31st",
         at(2024, 5, 31, 23, 0),
         StartMode::Normal,
         true,
         AlarmNote{5, 0, 1},
         {5, 0, 0},
         AlarmNote{5, 0, 1}},
        {"year end: tomorrow is Wednesday the 1st of January",
         at(2024, 12, 31, 23, 0),
         StartMode::Normal,
         true,
         std::nullopt,
         {7, 0, 0},
         AlarmNote{7, 0, 1}},
        {"the 31st of a 30-day month carries into the next",
         at(2024, 4, 30, 23, 0),
         StartMode::Normal,
         true,
         AlarmNote{6, 0, 31},
         {6, 0, 0},
         AlarmNote{6, 0, 1}},
        {"no note file: nothing written",
         at(2024, 5, 13, 22, 0),
         StartMode::Normal,
         false,
         std::nullopt,
         {6, 30, 0},
         std::nullopt},
        {"trayalarm takes the note's time and writes nothing",
         at(2024, 5, 14, 11, 59, 10),
         StartMode::TrayAlarm,
         true,
         AlarmNote{12, 0, 14},
         {12, 0, 0},
         std::nullopt},
        {"trayalarm with a passed note still takes it",
         at(2024, 5, 14, 12, 1),
         StartMode::TrayAlarm,
         true,
         AlarmNote{12, 0, 14},
         {12, 0, 0},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh schedule with the alarm on goes into each row, so quit must stay false in all
        // modes, including TrayAlarm with a note that has already passed.
        const StartChoice choice = chooseArmedAlarm(weekSchedule(), c.now, c.mode, c.noteFile, c.note);
        EXPECT_FALSE(choice.quit);
        EXPECT_EQ(choice.armed, c.armed);
        EXPECT_EQ(choice.noteToWrite, c.written);
    }
}

TEST(ChooseArmedAlarm, TrayAlarmWithTheAlarmOffQuits) {
    AlarmSettings off = weekSchedule();
    off.alarmOn = false;
    // Both calls get the same time and note, so the mode alone decides: with the alarm off,
    // TrayAlarm has nothing to ring and quits, while a normal start carries on.
    EXPECT_TRUE(chooseArmedAlarm(off, at(2024, 5, 13, 5, 59), StartMode::TrayAlarm, true, AlarmNote{6, 0, 13}).quit);
    EXPECT_FALSE(chooseArmedAlarm(off, at(2024, 5, 13, 5, 59), StartMode::Normal, true, AlarmNote{6, 0, 13}).quit);
}

TEST(ChooseArmedAlarm, StartModeFromTheCommandLine) {
    EXPECT_EQ(parseStartMode(""), StartMode::Normal);
    EXPECT_EQ(parseStartMode("tray"), StartMode::Tray);
    // Surrounding spaces and letter case do not matter, but the whole word must match. An unknown
    // word such as trayalarmx falls back to Normal and is not taken as a prefix match.
    EXPECT_EQ(parseStartMode(" trayalarm "), StartMode::TrayAlarm);
    EXPECT_EQ(parseStartMode("TRAYALARM"), StartMode::TrayAlarm);
    EXPECT_EQ(parseStartMode("trayalarmx"), StartMode::Normal);
}

TEST(ArmedFromNow, WrapsMinutesIntoHoursAndHoursIntoTheDay) {
    struct Case {
        LocalSeconds now;
        int hours, minutes;
        ArmedAlarm armed;
    };
    // The seconds of now are kept and the date is dropped: 23:55:20 plus 10 minutes is 0:05:20.
    // Minutes may reach 60, so 23:59:59 plus 60 minutes carries through both the hour and the day
    // to 0:59:59. A zero offset arms the current second.
    const Case cases[] = {
        {at(2024, 5, 13, 10, 55, 20), 0, 10, {11, 5, 20}}, {at(2024, 5, 13, 23, 55, 20), 0, 10, {0, 5, 20}},
        {at(2024, 5, 13, 23, 59, 59), 0, 60, {0, 59, 59}}, {at(2024, 5, 13, 22, 30, 5), 6, 0, {4, 30, 5}},
        {at(2024, 5, 13, 8, 0, 0), 0, 0, {8, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(armedFromNow(c.now, c.hours, c.minutes), c.armed);
}

TEST(ArmedTimeReached, CatchesASkippedSecondButNothingElse) {
    const ArmedAlarm seven{7, 0, 0};
    const ArmedAlarm midnight{0, 0, 0};
    struct Case {
        const char* what;
        ArmedAlarm armed;
        // Empty on the first tick, when there is no interval to search and only an exact match
        // counts.
        std::optional<LocalSeconds> previous;
        LocalSeconds now;
        bool reached;
    };
    // The armed time must lie after the previous tick and no later than now. That fires once for a
    // skipped second and not again when the same second is ticked twice. Full dates matter: from
    // 23:59:59 to 0:00:02 the second of the day falls, and the gap from 11 May 8:00 to 13 May 6:00
    // contains 7:00 on the 12th although now is before 7:00. When the clock is set back, the
    // interval is reversed and only an exact hit counts, so 7:00:00 fires and 7:30:00 does not.
    const Case cases[] = {
        {"the very second", seven, at(2024, 5, 13, 6, 59, 59), at(2024, 5, 13, 7, 0, 0), true},
        {"a skipped second", seven, at(2024, 5, 13, 6, 59, 59), at(2024, 5, 13, 7, 0, 1), true},
        {"not yet", seven, at(2024, 5, 13, 6, 59, 58), at(2024, 5, 13, 6, 59, 59), false},
        {"already past at the previous tick", seven, at(2024, 5, 13, 7, 0, 0), at(2024, 5, 13, 7, 0, 1), false},
        {"over midnight", midnight, at(2024, 5, 13, 23, 59, 59), at(2024, 5, 14, 0, 0, 2), true},
        {"the same second ticked twice", seven, at(2024, 5, 13, 7, 0, 0), at(2024, 5, 13, 7, 0, 0), false},
        {"first tick, exact", seven, std::nullopt, at(2024, 5, 13, 7, 0, 0), true},
        {"first tick, after", seven, std::nullopt, at(2024, 5, 13, 7, 0, 1), false},
        {"clock set back onto it", seven, at(2024, 5, 13, 8, 0, 0), at(2024, 5, 13, 7, 0, 0), true},
        {"clock set back past it", seven, at(2024, 5, 13, 8, 0, 0), at(2024, 5, 13, 7, 30, 0), false},
        {"a sleep of hours over it", seven, at(2024, 5, 13, 1, 0, 0), at(2024, 5, 13, 9, 0, 0), true},
        {"a gap of more than a day", seven, at(2024, 5, 11, 8, 0, 0), at(2024, 5, 13, 6, 0, 0), true},
    };
    // The row's text is printed on failure because the times alone do not say which rule broke.
    for (const Case& c : cases) EXPECT_EQ(armedTimeReached(c.armed, c.previous, c.now), c.reached) << c.what;
}
