// The sounds the metronome offers for MIDI: General MIDI percussion keys 35 ("Acoustic Bass Drum")
// to 81 ("Open Triangle"), list position i meaning key 35 + i.
#pragma once

#include <array>
#include <string_view>

namespace metronome {

inline constexpr unsigned kFirstDrumKey = 35;
inline constexpr unsigned kDrumCount = 47;

const std::array<std::string_view, kDrumCount>& drumNames();

}  // namespace metronome
