/*
 * Turns a run of beat times into timing figures and formats table cells. Signed errors feed the
 * drift slope, while their magnitudes feed the mean, percentile and maximum.
 */
#include "tests/bench/beat_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

BeatFigures beatFigures(const std::vector<double>& times, double idealMs) {
    BeatFigures f;
    f.beats = times.size();
    // Too few beats or a non-positive period still reports the beat count, with the other figures
    // left at zero.
    if (times.size() < 3 || idealMs <= 0) return f;
    std::vector<double> errors, magnitudes;
    for (std::size_t k = 0; k < times.size(); ++k) {
        errors.push_back(times[k] - (times.front() + double(k) * idealMs));
        magnitudes.push_back(std::fabs(errors.back()));
    }
    for (double m : magnitudes) f.meanAbsError += m;
    f.meanAbsError /= double(magnitudes.size());
    f.maxAbsError = *std::max_element(magnitudes.begin(), magnitudes.end());
    std::vector<double> sorted = magnitudes;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, made zero-based: 150 beats give ceil(148.5) - 1 = 148, the second largest;
    // below 100 beats this is the maximum.
    const std::size_t p99 =
        std::min(sorted.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * double(sorted.size()))) - 1);
    f.p99AbsError = sorted[p99];

    // Slope of the errors against the due times, by least squares.
    const double n = double(errors.size());
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (std::size_t k = 0; k < errors.size(); ++k) {
        const double x = double(k) * idealMs;
        sumX += x;
        sumY += errors[k];
        sumXX += x * x;
        sumXY += x * errors[k];
    }
    const double denominator = n * sumXX - sumX * sumX;
    // The slope is ms of error per ms of schedule, hence the 60000. Errors 0, -1, -2 at 500 ms
    // give -3000 / 1500000 = -0.002, so -120.
    if (denominator > 0) f.driftPer60s = (n * sumXY - sumX * sumY) / denominator * 60000.0;
    return f;
}

std::string markdownRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    // Each cell brings its closing bar: "a" and "b" give "| a | b |".
    for (const auto& cell : cells) row += " " + cell + " |";
    return row;
}

std::string ms(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string ratio(double clock, double reference) {
    if (reference == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", clock / reference);
    return text;
}

}  // namespace bench
