// The trainer's statistics: hits, hits on target, runs of consecutive on-target hits and how long
// they lasted. A function of explicit state and the time of each event (milliseconds of the
// program's clock, compared only by unsigned differences), so it is tested without a clock.
#pragma once

#include <cstdint>
#include <string>

#include "tempotrue/hit_timing.h"

namespace tempotrue {

struct Steadiness {
    unsigned tempo = kStartTempo;
    std::uint32_t prevHit = 0;  // time of the previous hit
    bool firstHit = true;       // the next hit is the first since start-up
    std::uint32_t total = 0;    // hits since the last reset
    std::uint32_t onTarget = 0;
    std::uint32_t run = 0;       // consecutive on-target hits so far
    bool inRun = false;          // the last hit was on target
    std::uint32_t maxRun = 0;    // longest run since the last reset or results box
    std::uint32_t bestRun = 0;   // longest run this session (taken when the results box shows)
    std::uint32_t runStart = 0;  // when the current run began
    double lastRunSecs = 0;
    double bestRunSecs = 0;
};

// Start-up: the clock's first reading is the previous hit and the start of the run.
Steadiness startSteadiness(std::uint32_t now);

// Times one hit at now and counts it; returns where it landed.
HitPlacement registerHit(Steadiness& state, std::uint32_t now);

// Escape: the counts start again; the session's bests and the seconds stay.
void resetStatistics(Steadiness& state);

// F1: closes the current run (into maxRun, bestRun and the seconds) and returns the results box's
// text. finishResults, called once the box is closed, starts a fresh run at that time; the hit
// counts stay.
std::string prepareResults(Steadiness& state, std::uint32_t now);
void finishResults(Steadiness& state, std::uint32_t now);

// Whole percentage of hits on target; 0 with no hits.
unsigned steadinessPercent(const Steadiness& state);

// The two lines of the statistics band (drawn only while total is nonzero).
struct BandLines {
    std::string hits;
    std::string runs;
};
BandLines bandLines(const Steadiness& state);

}  // namespace tempotrue
