// How well a run of beats keeps its schedule: the figures the timing benchmarks report for a clock
// and for the plain timer that runs beside it as the reference.
//
// Beat k of a run is due at first + k x idealMs, the schedule the first beat sets; its error is how
// far it lies from that time. The drift is the trend of the errors (a least-squares line through
// them) carried to 60 s: a clock whose whole-millisecond period is short of the ideal one runs ahead
// by that much a minute, however small each beat's own error looks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct BeatFigures {
    std::size_t beats = 0;
    double meanAbsError = 0;  // ms
    double p99AbsError = 0;   // ms: 99 % of the beats lie this close to their due time or closer
    double maxAbsError = 0;   // ms
    double driftPer60s = 0;   // ms: positive late, negative early
};

// The figures of beats timed in ms (any origin); fewer than three beats give zeros.
BeatFigures beatFigures(const std::vector<double>& times, double idealMs);

// One row of a markdown table.
std::string markdownRow(const std::vector<std::string>& cells);
// "12.34": a millisecond figure with two decimals.
std::string ms(double value);
// "0.05": the ratio of a clock's figure to the reference's, or "-" when the reference's is 0.
std::string ratio(double clock, double reference);

}  // namespace bench
