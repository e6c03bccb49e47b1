// Reading songs and writing the working WAV files. Every write goes through a temporary file
// beside the target that replaces it only when complete, so a failed save leaves the previous file
// as it was.
#pragma once

#include "media/pcm_audio.h"

#include <filesystem>

namespace voxstrip {

// The largest song file read (a long MP3 is about 30 MB).
inline constexpr std::uintmax_t kMaxSongFileBytes = 512u << 20;

// An MP3 or WAV song decoded to 16-bit stereo (a mono song has both channels alike).
media::DecodeResult decodeSongFile(const std::filesystem::path& path);

media::DecodeResult readWavFile(const std::filesystem::path& path);
bool writeWavFile(const std::filesystem::path& path, const media::PcmAudio& audio);

// from copied over to; false (to untouched) when anything failed.
bool copyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to);

// A file name beside target for writing its new content into.
std::filesystem::path partialPathFor(const std::filesystem::path& target);
// Moves a finished partial file over the target.
bool replaceWith(const std::filesystem::path& partial, const std::filesystem::path& target);

}  // namespace voxstrip
