// Reading RIFF/WAVE files: PCM of 8, 16, 24 or 32 bits and 32-bit float, any number of channels
// (more than two are folded to the first two), into PcmAudio. Chunks are walked by their sizes,
// each size checked against what is left, so a truncated or damaged file is refused or played as
// far as it is whole, never read past its end.
#pragma once

#include "media/pcm_audio.h"

#include <cstdint>
#include <span>

namespace media {

// True when the bytes begin like a RIFF/WAVE file.
bool looksLikeWav(std::span<const std::uint8_t> file);

DecodeResult readWav(std::span<const std::uint8_t> file);

}  // namespace media
