// Starting and stopping the clocks from the programs' side.
#include <gtest/gtest.h>

#include "beatclock/audll/drill_clock_control.h"
#include "beatclock/tickdll/metronome_clock_control.h"
#include "tests/beatclock/recording_ports.h"

namespace beatclock {
namespace {

using testing::RecordingTimers;

// The period is 60000 / (tempo × subTicks) in whole milliseconds: 120 × 4 gives 125, and 90 × 6
// gives 111 from 111.1. A zero tempo counts as 1 and zero sub-ticks as 2, hence the 30000 of the
// last case.
TEST(MetronomeClockControl, StartsPeriodicOrChainedWithTheRecordsPeriod) {
    struct StartCase {
        bool chain;
        std::uint16_t tempo, subTicks;
        std::string expected;
    };
    for (const StartCase& c :
         {StartCase{false, 120, 4, "periodic 125/0 -> 7"}, StartCase{true, 240, 2, "oneshot 125 -> 7"},
          StartCase{false, 90, 6, "periodic 111/0 -> 7"}, StartCase{false, 0, 0, "periodic 30000/0 -> 7"}}) {
        BeatClockRecord record{};
        record.tempo.store(c.tempo);
        record.subTicksPerBeat.store(c.subTicks);
        RecordingTimers timers;
        EXPECT_TRUE(startMetronomeClock(record, timers, c.chain));
        EXPECT_EQ(timers.take(), c.expected);
        EXPECT_EQ(record.timerId.load(), 7);
        EXPECT_EQ(record.chain.load(), c.chain ? 1 : 0);
    }
}

TEST(MetronomeClockControl, RestartStopsTheRunningClockFirstAndStopIsIdempotent) {
    BeatClockRecord record{};
    record.tempo.store(120);
    record.subTicksPerBeat.store(4);
    RecordingTimers timers;
    // Identifiers are handed out in this order, one per arming, so the log shows which clock each
    // kill is aimed at.
    timers.ids = {7, 8};
    startMetronomeClock(record, timers, true);
    startMetronomeClock(record, timers, false);
    EXPECT_EQ(timers.take(), "oneshot 125 -> 7; kill 7; periodic 125/0 -> 8");
    EXPECT_EQ(record.chain.load(), 0);
    stopMetronomeClock(record, timers);
    // The first stop has already emptied timerId, so this one finds nothing to kill.
    stopMetronomeClock(record, timers);
    EXPECT_EQ(timers.take(), "kill 8");
    EXPECT_EQ(record.timerId.load(), 0);
}

TEST(MetronomeClockControl, RefusedTimerLeavesTheClockStopped) {
    BeatClockRecord record{};
    record.tempo.store(120);
    record.subTicksPerBeat.store(4);
    RecordingTimers timers;
    timers.ids = {0};
    EXPECT_FALSE(startMetronomeClock(record, timers, true));
    // Chaining was asked for, but the flag must not stay set: with timerId 0 it would look like a
    // chained clock still being started, which a tick waits for.
    EXPECT_EQ(record.chain.load(), 0);
    EXPECT_EQ(record.timerId.load(), 0);
}

TEST(DrillClockControl, StartsAPeriodicTimerAtTheTrainersResolution) {
    BeatBlock block{};
    RecordingTimers timers;
    // The block keeps 16 bits of an identifier, and 0x20000 has none of those set, so it would
    // read as no timer at all.
    timers.ids = {7, 0x20000, 12};
    EXPECT_TRUE(startDrillClock(block, timers, drillTickPeriodMs(120)));
    EXPECT_EQ(timers.take(), "periodic 41/10 -> 7");
    // A period of 0 is raised to 1 ms.
    EXPECT_TRUE(startDrillClock(block, timers, 0));
    EXPECT_EQ(timers.take(), "kill 7; periodic 1/10 -> 131072; kill 131072; periodic 1/10 -> 12")
        << "an identifier that would be stored as 0 is replaced";
    EXPECT_EQ(block.timerId.load(), 12);
    stopDrillClock(block, timers);
    stopDrillClock(block, timers);
    EXPECT_EQ(timers.take(), "kill 12");
}

TEST(DrillClockControl, TickPeriodFromTempo) {
    // With twelve ticks to the beat, 60000 / (120 × 12) is 41.7, cut to 41. Tempo 0 counts as 1,
    // and 9000 would come out as 0, which is raised to 1.
    EXPECT_EQ(drillTickPeriodMs(120), 41u);
    EXPECT_EQ(drillTickPeriodMs(60), 83u);
    EXPECT_EQ(drillTickPeriodMs(0), 5000u);
    EXPECT_EQ(drillTickPeriodMs(9000), 1u);
}

}  // namespace
}  // namespace beatclock
