/*
 * Turns the interval between hits into a marker by whole beat periods and their remainder, then
 * lets the marker's lamp alone decide whether the hit is on target.
 */
#include "tempotrue/hit_timing.h"

#include <algorithm>

namespace tempotrue {

namespace {
// Half the strip's width: one period spans 168 pixels on either side of the centre.
constexpr std::uint64_t kHalfStrip = 168;
}  // namespace

unsigned clampTempo(unsigned tempo) { return std::clamp(tempo, kMinTempo, kMaxTempo); }

std::uint32_t beatPeriodMs(unsigned tempo) { return 60000u / clampTempo(tempo); }

unsigned lampForMarker(int marker) {
    // Marker 190 gives 168 / 21 = 8 and marker 210 gives 188 / 21 = 8, so both fall on the centre
    // lamp.
    const int column = (std::clamp(marker, kLeftMarker, kRightMarker) - 22) / 21;
    return static_cast<unsigned>(std::clamp(column, 0, static_cast<int>(kLampCount) - 1));
}

HitPlacement placeHit(std::uint32_t intervalMs, unsigned tempo, bool firstHit) {
    const std::uint64_t period = beatPeriodMs(tempo);
    const std::uint64_t interval = intervalMs;
    const std::uint64_t periods = interval / period;
    HitPlacement hit;
    if (firstHit || periods > 2) {
        hit.marker = kCentreMarker;
        hit.restartsRun = true;
    } else if (periods == 0) {
        // At tempo 80 the period is 750 ms: an interval of 749 gives 32 + 167 = 199, one pixel
        // short of the centre.
        hit.marker = kLeftMarker + static_cast<int>(interval * kHalfStrip / period);
    } else if (periods == 1) {
        hit.marker = kCentreMarker + static_cast<int>((interval % period) * kHalfStrip / period);
    } else {
        hit.marker = kRightMarker;
    }
    hit.lamp = lampForMarker(hit.marker);
    hit.onTarget = hit.lamp == kCentreLamp;
    return hit;
}

}  // namespace tempotrue
