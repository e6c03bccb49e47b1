// The interval and chord selections of a running trainer: taken from the configuration, changed on
// the screen without touching it, and taken again when the configuration's masks change.
#include <gtest/gtest.h>

#include "trainer/model/live_selections.h"

using namespace trainer;

namespace {

TEST(LiveSelections, ScreenEditsStayLiveUntilTheConfigurationChanges) {
    ConfigBlock config = defaultConfig();
    config.harmonicIntervalMask[3] = 0x0F0;
    config.melodicIntervalMask[3] = 0x00F;
    config.chordMask[3] = 0x7;
    LiveSelections live;
    EXPECT_EQ(liveIntervalMask(live, config, true, 3), 0x0F0) << "before anything is taken, the configuration's";

    followConfiguredSelections(live, config);
    live.harmonicIntervals[3] = 0;  // "None" on the harmonic list
    live.chords[3] = 0x3FFFFFFF;    // "ALL" on the chords
    followConfiguredSelections(live, config);
    EXPECT_EQ(liveIntervalMask(live, config, true, 3), 0) << "a new question keeps the edit";
    EXPECT_EQ(liveIntervalMask(live, config, false, 3), 0x00F) << "the other kind is untouched";
    EXPECT_EQ(liveChordMask(live, config, 3), 0x3FFFFFFFu);
    EXPECT_EQ(config.harmonicIntervalMask[3], 0x0F0) << "the configuration is not changed";

    config.melodicIntervalMask[5] = 0x1;  // an option dialog confirmed
    EXPECT_EQ(liveIntervalMask(live, config, true, 3), 0x0F0) << "the changed configuration is in force at once";
    followConfiguredSelections(live, config);
    EXPECT_EQ(live.harmonicIntervals[3], 0x0F0);
    EXPECT_EQ(live.chords[3], 0x7);
}

TEST(LiveSelections, LevelsOutsideTheTableSelectNothing) {
    LiveSelections live;
    const ConfigBlock config = defaultConfig();
    followConfiguredSelections(live, config);
    EXPECT_EQ(liveIntervalMask(live, config, true, 7), 0);
    EXPECT_EQ(liveChordMask(live, config, 99), 0u);
}

}  // namespace
