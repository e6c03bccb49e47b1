// The .wav files of the metronome's folder as the sound lists show them, and which of them each
// beat sound of the settings uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace metronome {

// The wave-name fields of the settings hold 29, 29 and 31 characters: longer names are left out.
inline constexpr std::size_t kMaxWaveNameChars = 29;

// Names ending in ".wav" (any case), short enough for the settings, in case-insensitive order.
std::vector<std::string> waveFileList(std::vector<std::string> names);

// The list position of a stored name. A name the folder no longer holds keeps the stored index
// while that is inside the list, else falls back to fallbackIndex (0, 1 or 2 for the first,
// other and group-start sounds), itself kept inside the list.
std::uint16_t waveIndexFor(const std::vector<std::string>& list, std::string_view name, std::uint16_t storedIndex,
                           std::uint16_t fallbackIndex);

}  // namespace metronome
