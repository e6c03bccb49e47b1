// cm.dat, the irregular-meters file:
//
//   offset 0      4 bytes   number of meters N as decimal text, zero-terminated (at most 99)
//   4 + 132 i     132 bytes meter i: u32 group count G (1..19), 19 x u32 group sizes (1..4, the
//                           first G used), 52 bytes name, zero-terminated (at most 49 characters)
#pragma once

#include "metronome/meters.h"

#include <cstdint>
#include <span>
#include <vector>

namespace metronome {

inline constexpr std::size_t kMeterRecordSize = 132;
inline constexpr std::size_t kMeterNameOffset = 80;
inline constexpr std::size_t kMeterNameField = 52;

struct MeterFileContents {
    std::vector<IrregularMeter> meters;
    // Something had to be left out or repaired: an unreadable count, a meter with no groups, more
    // than 19 groups or a group of 0 or more than 4 beats (skipped), a file cut short (the whole
    // meters before the cut are kept), a count above 99 (cut to 99).
    bool damaged = false;
};

// Never fails: what cannot be used is left out, and when no meter at all remains the two default
// meters take the list's place, so the irregular signature always has a meter.
MeterFileContents decodeMeterFile(std::span<const std::uint8_t> bytes);
// The whole file for a list of at most 99 meters (further meters are not written).
std::vector<std::uint8_t> encodeMeterFile(const std::vector<IrregularMeter>& meters);

}  // namespace metronome
