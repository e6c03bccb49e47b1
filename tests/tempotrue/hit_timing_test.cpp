// Where a hit lands for a given interval since the previous one: marker, lamp, on target, restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tempotrue/hit_timing.h"

namespace tempotrue {
namespace {

// Table-driven checks of placeHit, which turns an interval and a tempo into a marker position, a
// lamp, an on-target flag and a restart flag. The expected markers fit 32 + 168 * interval /
// period, rounded down and held at 368 on the right. A first hit, or an interval of three periods
// or more, goes to the centre at 200 and restarts the run. Later tests cover clock wrap, a sweep
// of intervals over the tempo range, and lampForMarker on its own.
struct PlacementCase {
    const char* what;
    std::uint32_t interval;
    unsigned tempo;
    bool first;
    int marker;
    unsigned lamp;
    bool onTarget;
    bool restarts;
};

// Tempo 80: period 750 ms. On target from 706 ms (marker 190) to 799 ms (marker 210).
const PlacementCase kCases[] = {
    {"exactly one period", 750, 80, false, 200, 8, true, false},
    {"6 % early, just off the target", 705, 80, false, 189, 7, false, false},
    {"first interval on the early edge", 706, 80, false, 190, 8, true, false},
    {"last interval on the late edge", 799, 80, false, 210, 8, true, false},
    {"first interval past the late edge", 800, 80, false, 211, 9, false, false},
    {"just before one period", 749, 80, false, 199, 8, true, false},
    {"no time at all", 0, 80, false, 32, 0, false, false},
    {"half a period early", 375, 80, false, 116, 4, false, false},
    {"two periods: far right", 1600, 80, false, 368, 16, false, false},
    {"just under three periods", 2249, 80, false, 368, 16, false, false},
    {"three periods: a fresh start", 2300, 80, false, 200, 8, true, true},
    {"the first hit, however late", 5, 80, true, 200, 8, true, true},
    {"the first hit after a long wait", 4000000000u, 80, true, 200, 8, true, true},
    {"the longest interval the clock can give", std::numeric_limits<std::uint32_t>::max(), 80, false, 200, 8, true,
     true},
    {"slowest tempo, on time", 2000, 30, false, 200, 8, true, false},
    {"fastest tempo (260 ms), on time", 260, 230, false, 200, 8, true, false},
    {"fastest tempo, one millisecond in", 1, 230, false, 32, 0, false, false},
    {"a tempo below the range acts as 30", 2000, 0, false, 200, 8, true, false},
    {"a tempo above the range acts as 230", 260, 1000, false, 200, 8, true, false},
};

TEST(HitPlacement, FollowsTheIntervalAgainstThePeriod) {
    // The rows share one test, so c.what in each message tells which row failed; EXPECT lets the
    // remaining rows run.
    for (const auto& c : kCases) {
        const HitPlacement hit = placeHit(c.interval, c.tempo, c.first);
        EXPECT_EQ(hit.marker, c.marker) << c.what;
        EXPECT_EQ(hit.lamp, c.lamp) << c.what;
        EXPECT_EQ(hit.onTarget, c.onTarget) << c.what;
        EXPECT_EQ(hit.restartsRun, c.restarts) << c.what;
    }
}

// A millisecond clock that wrapped between two hits: the unsigned difference is the interval.
TEST(HitPlacement, AClockThatWrappedGivesTheTrueInterval) {
    // The sum passes 2^32 and leaves now = 649, yet now - previous is still 750 in 32-bit
    // arithmetic. The ASSERT_LT proves that the wrap took place, without which the test would show
    // nothing.
    const std::uint32_t previous = std::numeric_limits<std::uint32_t>::max() - 100;
    const std::uint32_t now = previous + 750;  // wraps past zero
    ASSERT_LT(now, previous);
    const HitPlacement hit = placeHit(now - previous, 80, false);
    EXPECT_EQ(hit.marker, 200);
    EXPECT_TRUE(hit.onTarget);
}

// Every interval at every tempo gives a lamp that exists and a marker in the strip.
TEST(HitPlacement, EveryIntervalLandsOnALamp) {
    // From 30, steps of 50 give 80, 130, 180 and 230, so both ends of the range are swept.
    for (unsigned tempo = kMinTempo; tempo <= kMaxTempo; tempo += 50) {
        const std::uint32_t period = beatPeriodMs(tempo);
        // Four periods take the sweep through the stop at the right edge and past the restart at
        // three periods.
        for (std::uint32_t interval = 0; interval < 4 * period; ++interval) {
            const HitPlacement hit = placeHit(interval, tempo, false);
            ASSERT_GE(hit.marker, kLeftMarker) << tempo << " " << interval;
            ASSERT_LE(hit.marker, kRightMarker) << tempo << " " << interval;
            ASSERT_LT(hit.lamp, kLampCount) << tempo << " " << interval;
            // The flag and the centre lamp must agree in both directions: 190 to 210 is lamp 8 and
            // on target, 189 and 211 are neither.
            ASSERT_EQ(hit.onTarget, hit.lamp == kCentreLamp);
        }
    }
}

// Lamps are 21 positions wide here: 43 starts lamp 1 and 190 starts lamp 8. Positions outside the
// strip take the nearest end lamp, 0 or 16, so the result can index the lamps.
TEST(HitPlacement, LampEdgesAndPositionsOutsideTheStrip) {
    const struct {
        int marker;
        unsigned lamp;
    } cases[] = {{32, 0},   {42, 0},    {43, 1}, {189, 7}, {190, 8},  {210, 8},    {211, 9},
                 {368, 16}, {-1000, 0}, {0, 0},  {21, 0},  {369, 16}, {100000, 16}};
    for (const auto& c : cases) EXPECT_EQ(lampForMarker(c.marker), c.lamp) << "marker " << c.marker;
}

}  // namespace
}  // namespace tempotrue
