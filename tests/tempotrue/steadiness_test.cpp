// Runs, their durations, the statistics band and the results box over sequences of hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tempotrue/steadiness.h"

namespace tempotrue {
namespace {

// Hits at the given intervals after a start at t0; returns the state and leaves the time in now.
struct Session {
    std::uint32_t now;
    Steadiness state;
    explicit Session(std::uint32_t start = 1000) : now(start), state(startSteadiness(start)) {}
    void hitsAfter(const std::vector<std::uint32_t>& intervals) {
        for (const auto interval : intervals) {
            now += interval;
            registerHit(state, now);
        }
    }
};

TEST(Steadiness, ARunCountsOnTargetHitsAndItsDurationEndsAtTheMiss) {
    Session s;
    s.hitsAfter({300, 750, 760, 740, 705});  // first hit, three on target, then 6 % early
    EXPECT_EQ(s.state.total, 5u);
    EXPECT_EQ(s.state.onTarget, 4u) << "the first hit counts as on target";
    EXPECT_EQ(s.state.maxRun, 4u);
    EXPECT_EQ(s.state.run, 0u);
    EXPECT_FALSE(s.state.inRun);
    EXPECT_DOUBLE_EQ(s.state.lastRunSecs, (750 + 760 + 740 + 705) * 0.001) << "from the first hit to the miss";
    EXPECT_DOUBLE_EQ(s.state.bestRunSecs, s.state.lastRunSecs);

    s.hitsAfter({750, 750, 800});  // a shorter run: the best stays
    EXPECT_EQ(s.state.maxRun, 4u);
    EXPECT_DOUBLE_EQ(s.state.lastRunSecs, 2.3);
    EXPECT_DOUBLE_EQ(s.state.bestRunSecs, 2.955);
}

TEST(Steadiness, APauseOfThreePeriodsRestartsTheRunTimerOnTarget) {
    Session s;
    s.hitsAfter({10, 750, 750});
    s.hitsAfter({2300});  // counts as on target, the seconds start again here
    EXPECT_EQ(s.state.run, 4u);
    s.hitsAfter({750, 1600});  // far right: the run ends
    EXPECT_EQ(s.state.maxRun, 5u);
    EXPECT_DOUBLE_EQ(s.state.lastRunSecs, 2.35);
}

TEST(Steadiness, ResultsCloseTheRunThenStartAFreshOne) {
    Session s;
    s.hitsAfter({10, 750, 750, 750});
    const std::string text = prepareResults(s.state, s.now + 200);
    EXPECT_EQ(text,
              "Total hits = 4\nRight on (green) target = 4\n\n\nContinuously steady = 4 hits\n(best for this session "
              "is 4 hits)\n\n\nContinuously steady = 2.45 seconds\n(best for this session is 2.45 seconds)\n\n\n"
              "Percentage = 100\n\n");
    finishResults(s.state, s.now + 5000);
    EXPECT_EQ(s.state.maxRun, 0u);
    EXPECT_EQ(s.state.run, 0u);
    EXPECT_EQ(s.state.bestRun, 4u);
    EXPECT_EQ(s.state.total, 4u) << "the counts stay";
    EXPECT_EQ(s.state.runStart, s.now + 5000);
    EXPECT_FALSE(s.state.inRun);

    s.hitsAfter({5750, 750, 760, 700});  // a fresh run of 3 after the box: bestRun stays 4
    const std::string second = prepareResults(s.state, s.now);
    EXPECT_NE(second.find("Total hits = 8\nRight on (green) target = 7\n"), std::string::npos) << second;
    EXPECT_NE(second.find("Continuously steady = 3 hits\n(best for this session is 4 hits)"), std::string::npos)
        << second;
    EXPECT_NE(second.find("Percentage = 87\n"), std::string::npos) << second;
}

// With no hits the box reports none, and the counts stay at zero for the hits that follow.
TEST(Steadiness, ResultsWithNoHitsReportNoneAndLeaveTheCountsAlone) {
    Session s;
    const std::string text = prepareResults(s.state, s.now);
    EXPECT_EQ(text.rfind("Total hits = 0\nRight on (green) target = 0\n", 0), 0u) << text;
    EXPECT_NE(text.find("Percentage = 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Continuously steady = 0.00 seconds"), std::string::npos) << text;
    finishResults(s.state, s.now);
    s.hitsAfter({3000, 750});
    EXPECT_EQ(steadinessPercent(s.state), 100u) << "two hits on target out of two";
}

TEST(Steadiness, EscapeClearsTheCountsButKeepsTheBests) {
    Session s;
    s.hitsAfter({10, 750, 750, 900});
    prepareResults(s.state, s.now);
    finishResults(s.state, s.now);
    resetStatistics(s.state);
    EXPECT_EQ(s.state.total, 0u);
    EXPECT_EQ(s.state.onTarget, 0u);
    EXPECT_EQ(s.state.maxRun, 0u);
    EXPECT_EQ(s.state.bestRun, 3u);
    EXPECT_DOUBLE_EQ(s.state.bestRunSecs, 2.4);
}

TEST(Steadiness, TheBandShowsCountsPercentageAndRuns) {
    Session s;
    s.hitsAfter({10, 750, 700});
    const BandLines lines = bandLines(s.state);
    EXPECT_EQ(lines.hits, "Steady hitting = 2 out of total = 3, steadiness = 66%");
    EXPECT_EQ(lines.runs, "Continuously = 2 hits = 1.45 secs (best = 0 hits = 1.45 secs)");
}

TEST(Steadiness, TheClockWrappingInARunKeepsItsDuration) {
    Session s(0xFFFFFF00u);
    s.hitsAfter({10, 750, 750, 600});  // the clock passes zero during the run
    EXPECT_DOUBLE_EQ(s.state.lastRunSecs, 2.1);
    EXPECT_EQ(s.state.maxRun, 3u);
}

}  // namespace
}  // namespace tempotrue
