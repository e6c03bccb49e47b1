// Decoded sound held in memory: 16-bit samples, interleaved, one or two channels. Every decoder
// of the media layer produces this and the player and the rate changer consume it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct PcmAudio {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;         // 1 or 2
    std::vector<std::int16_t> samples;  // frames × channels, interleaved

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// What a decoder gives back: the sound, or a sentence saying why there is none.
struct DecodeResult {
    bool ok = false;
    PcmAudio audio;
    std::string error;
    // The file is of a known kind but its sound is coded in a way this layer does not decode
    // (a compressed WAV): the system's decoders may still play it.
    bool foreignCoding = false;

    static DecodeResult failure(std::string why) { return {false, {}, std::move(why), false}; }
};

// The longest sound a decoder keeps; a longer file plays its first twenty minutes, so a wrong
// file picked by the user cannot exhaust memory (twenty minutes of CD stereo is about 200 MB).
inline constexpr std::uint32_t kMaxDecodedSeconds = 20 * 60;

// Sample rates a decoder accepts: what a sound card or the rate changer can sensibly work with.
inline constexpr std::uint32_t kMinSampleRate = 4000;
inline constexpr std::uint32_t kMaxSampleRate = 192000;

}  // namespace media
