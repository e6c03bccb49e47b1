// MP3 encoding with LAME's library: 16-bit PCM in, a plain MPEG-1 layer III stream out (128 kbit/s
// constant rate, as the program saves), starting with LAME's information frame so that players
// know the exact length.
#pragma once

#include "media/pcm_audio.h"
#include "voxstrip/job_control.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace voxstrip {

inline constexpr int kMp3Kbps = 128;

// Nothing when cancelled or when the library refuses the format.
std::optional<std::vector<std::uint8_t>> encodeMp3(const media::PcmAudio& audio, const JobControl& control = {},
                                                   int kbps = kMp3Kbps);

enum class EncodeResult { Ok, CannotRead, CannotEncode, WriteFailed, Cancelled };

// A WAV file to an MP3 file, through a temporary file beside it.
EncodeResult encodeMp3File(const std::filesystem::path& wav, const std::filesystem::path& mp3,
                           const JobControl& control = {});

}  // namespace voxstrip
