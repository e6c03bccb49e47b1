/*
 * Keeps the score in one Steadiness record that the caller owns and passes to each function.
 * registerHit measures a hit against the previous one and either lengthens the current run or ends
 * it. The results box needs a call on each side: prepareResults folds the open run into the
 * figures, and finishResults starts the timing anew once the box is closed.
 */
#include "tempotrue/steadiness.h"

#include <algorithm>
#include <cstdio>

namespace tempotrue {

namespace {

double secondsBetween(std::uint32_t from, std::uint32_t to) { return static_cast<std::uint32_t>(to - from) * 0.001; }

// A run that ends at now: its length in seconds, the best length, and a new run from now.
void closeRun(Steadiness& s, std::uint32_t now) {
    s.lastRunSecs = secondsBetween(s.runStart, now);
    s.bestRunSecs = std::max(s.bestRunSecs, s.lastRunSecs);
    s.runStart = now;
    s.inRun = false;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char text[512];
    const int length = std::snprintf(text, sizeof text, pattern, args...);
    // snprintf returns the length the full text would have had, or a negative value on error. The
    // clamp keeps the string within what the buffer holds, at most 511 characters.
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

}  // namespace

Steadiness startSteadiness(std::uint32_t now) {
    Steadiness s;
    s.prevHit = now;
    s.runStart = now;
    return s;
}

HitPlacement registerHit(Steadiness& s, std::uint32_t now) {
    // The interval must be taken before prevHit is overwritten. For the first hit placeHit ignores
    // it, so the time since start-up does not count.
    const HitPlacement hit = placeHit(now - s.prevHit, s.tempo, s.firstHit);
    s.prevHit = now;
    s.firstHit = false;
    if (hit.restartsRun) s.runStart = now;
    if (hit.onTarget) {
        ++s.onTarget;
        ++s.run;
        s.inRun = true;
    } else {
        s.maxRun = std::max(s.maxRun, s.run);
        s.run = 0;
        closeRun(s, now);
    }
    ++s.total;
    return hit;
}

void resetStatistics(Steadiness& s) {
    s.maxRun = 0;
    s.run = 0;
    s.onTarget = 0;
    s.total = 0;
}

unsigned steadinessPercent(const Steadiness& s) {
    if (s.total == 0) return 0;
    // The product is 64 bits wide because onTarget * 100 would overflow 32 bits. The division
    // rounds down: 2 of 3 gives 66.
    return static_cast<unsigned>(static_cast<std::uint64_t>(s.onTarget) * 100 / s.total);
}

std::string prepareResults(Steadiness& s, std::uint32_t now) {
    s.maxRun = std::max(s.maxRun, s.run);
    s.run = 0;
    s.bestRun = std::max(s.bestRun, s.maxRun);
    // When the last hit missed, registerHit has already closed the run, and closing it again would
    // overwrite its seconds.
    if (s.inRun) closeRun(s, now);
    return format("Total hits = %lu\nRight on (green) target = %lu\n\n\nContinuously steady = %lu hits\n(best for this "
                  "session is %lu hits)\n\n\nContinuously steady = %.2f seconds\n(best for this session is %.2f "
                  "seconds)\n\n\nPercentage = %d\n\n",
                  static_cast<unsigned long>(s.total), static_cast<unsigned long>(s.onTarget),
                  static_cast<unsigned long>(s.maxRun), static_cast<unsigned long>(s.bestRun), s.lastRunSecs,
                  s.bestRunSecs, static_cast<int>(steadinessPercent(s)));
}

void finishResults(Steadiness& s, std::uint32_t now) {
    s.maxRun = 0;
    s.run = 0;
    // The time the box was open is left out of the next run.
    s.runStart = now;
}

BandLines bandLines(const Steadiness& s) {
    return {format("Steady hitting = %lu out of total = %lu, steadiness = %d%c", static_cast<unsigned long>(s.onTarget),
                   static_cast<unsigned long>(s.total), static_cast<int>(steadinessPercent(s)), '%'),
            format("Continuously = %lu hits = %.2f secs (best = %lu hits = %.2f secs)",
                   static_cast<unsigned long>(s.maxRun), s.lastRunSecs, static_cast<unsigned long>(s.bestRun),
                   s.bestRunSecs)};
}

}  // namespace tempotrue
