// Where one hit lands: the interval since the previous hit against the beat period of the tempo,
// as a marker position in the display strip and one of the 17 lamps under it.
//
// A hit within the first period is early or on time, its marker in the left half (32..199); a hit
// in the second period is late, in the right half (200..367); a hit in the third goes to the far
// right (368). After three or more periods the measurement starts again: the hit lands in the
// centre and counts as on target. The lamp is the marker's column, 21 pixels a lamp; lamp 8, the
// centre (marker 190..210), is on target.
#pragma once

#include <cstdint>

namespace tempotrue {

inline constexpr unsigned kMinTempo = 30;
inline constexpr unsigned kMaxTempo = 230;
inline constexpr unsigned kStartTempo = 80;
inline constexpr unsigned kLampCount = 17;
inline constexpr unsigned kCentreLamp = 8;
inline constexpr int kCentreMarker = 200;
inline constexpr int kLeftMarker = 32;
inline constexpr int kRightMarker = 368;

unsigned clampTempo(unsigned tempo);

// Beat period in whole milliseconds (60000 / tempo, the tempo clamped to 30..230).
std::uint32_t beatPeriodMs(unsigned tempo);

// The lamp under a marker position, 0..16 for any position.
unsigned lampForMarker(int marker);

struct HitPlacement {
    int marker = kCentreMarker;   // x of the marker line, 32..368
    unsigned lamp = kCentreLamp;  // 0..16
    bool onTarget = true;         // lamp 8
    bool restartsRun = false;     // the run timer starts again at this hit (first hit, long pause)
};

// intervalMs is now - previous hit of the millisecond clock, taken in unsigned arithmetic, so a
// clock that wrapped between the two hits still gives the true interval.
HitPlacement placeHit(std::uint32_t intervalMs, unsigned tempo, bool firstHit);

}  // namespace tempotrue
