// The short wave sounds the metronome plays from memory (beat sounds and counting voices), and
// the one format it accepts: PCM, 2 channels, 11025 samples a second, 16 bits (44100 bytes a
// second, 4 bytes a frame). At most 30000 bytes of sound are kept; the rest is cut.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace metronome {

inline constexpr std::size_t kMaxClipBytes = 30000;
inline constexpr std::uint32_t kClipRate = 11025;
inline constexpr std::uint16_t kClipChannels = 2;
inline constexpr std::uint16_t kClipBits = 16;

struct WaveClip {
    std::vector<std::uint8_t> samples;  // at most kMaxClipBytes, a whole number of frames
};

// The clip held in a RIFF/WAVE file image; nothing for a file that is not RIFF/WAVE, has no
// format or data chunk, or is in any other format.
std::optional<WaveClip> readWaveClip(std::span<const std::uint8_t> file);

// A RIFF/WAVE image of samples in the accepted format (for tests and the build's generators).
std::vector<std::uint8_t> writeWaveClip(std::span<const std::uint8_t> samples);

}  // namespace metronome
