/*
 * Checks the two operations on a copy of the alarm settings: spreading the first day's time over
 * the week, and committing the copy. The commit compares old and new flags, writes the draft back
 * and returns what must be done outside the settings, while the live alarm switch keeps its value.
 */
#include "clockreel/settings_draft.h"

#include <gtest/gtest.h>

using namespace clockreel;

TEST(SettingsDraft, SameTimeButtonCopiesMondayFromAnyDay) {
    EXPECT_EQ(sameTimeButtonCaption(0), "Same Everyday");
    EXPECT_EQ(sameTimeButtonCaption(4), "Same as Monday");
    AlarmSettings draft;
    // The seven times differ, so a day that was skipped would show up.
    draft.days = {DayTime{5, 45, 10}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}};
    copyMondayToAllDays(draft);
    for (const DayTime& d : draft.days) EXPECT_EQ(d, (DayTime{5, 45, 10}));
}

TEST(SettingsDraft, CommitWritesBackAndSaysWhatChangedAroundTheClock) {
    struct Case {
        bool trayBefore, trayAfter, autoBefore, autoAfter;
        SettingsCommit expect;
    };
    // The expected flags stand in the order start, remove, create, delete. A flag is set on a
    // change alone: tray off to on asks for a start, while on to on asks for nothing.
    const Case cases[] = {
        {true, true, true, true, {}},
        {false, true, true, true, {true, false, false, false}},
        {true, false, true, true, {false, true, false, false}},
        {true, true, false, true, {false, false, true, false}},
        {true, true, true, false, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        AlarmSettings settings;
        settings.alarmOn = true;
        settings.runOnTray = c.trayBefore;
        settings.autostart = c.autoBefore;
        AlarmSettings draft = settings;
        draft.alarmOn = false;  // not the dialog's to change
        draft.runOnTray = c.trayAfter;
        draft.autostart = c.autoAfter;
        draft.snoozeMinutes = 25;
        // The old flags must be compared before settings is overwritten, or no change would be
        // seen.
        const SettingsCommit commit = commitSettings(settings, draft);
        EXPECT_EQ(commit.startCompanion, c.expect.startCompanion);
        EXPECT_EQ(commit.removeCompanion, c.expect.removeCompanion);
        EXPECT_EQ(commit.createShortcut, c.expect.createShortcut);
        EXPECT_EQ(commit.deleteShortcut, c.expect.deleteShortcut);
        EXPECT_TRUE(settings.alarmOn);
        EXPECT_EQ(settings.snoozeMinutes, 25);
        EXPECT_EQ(settings.runOnTray, c.trayAfter);
    }
}
