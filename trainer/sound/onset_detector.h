// Sung syllables as taps: each 128-sample microphone buffer of the rhythm drill is scanned for the
// start of a syllable. A buffer is loud when enough of its samples stand above the threshold; the
// detector reports an onset when the voice becomes loud and not again until it has fallen quiet,
// so a held vowel is one tap, not one per buffer.
//
// A plain function over the samples and the explicit OnsetState; the caller turns an onset into
// the tap of rhythm_taps.h and draws the level column.
#pragma once

#include <cstdint>
#include <span>

#include "trainer/model/sound_records.h"

namespace trainer::sound {

inline constexpr std::size_t kOnsetBlock = 128;

struct OnsetResult {
    bool onset = false;
    int level = 0;        // the largest |sample| above the threshold (1 when none): the level column
    int loudSamples = 0;  // samples above the threshold
};

// `sliderValue` is the rhythm panel's microphone slider (0 .. 96): the threshold is 4/3 of it.
OnsetResult detectOnsets(OnsetState& state, int sliderValue, std::span<const std::uint8_t> samples);

}  // namespace trainer::sound
