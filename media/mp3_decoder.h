// Decoding MP3 (MPEG-1/2 layer III, also layers I and II) with libmpg123 into PcmAudio. The file
// is handed over whole in memory; the library finds frame boundaries itself, skips ID3 tags and
// resynchronises over damaged frames, so a damaged file plays the frames that are whole.
#pragma once

#include "media/pcm_audio.h"

#include <cstdint>
#include <span>

namespace media {

// True when the bytes begin like an MP3 file: an ID3v2 tag or an MPEG audio frame header.
bool looksLikeMp3(std::span<const std::uint8_t> file);

DecodeResult decodeMp3(std::span<const std::uint8_t> file);

}  // namespace media
