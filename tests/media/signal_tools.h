// Test signals and measurements for the media tests: a sine as PcmAudio or WAV bytes, and the
// frequency of a tone measured from its interpolated upward zero crossings.
#pragma once

#include "media/pcm_audio.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace media::test {

inline std::vector<float> sine(double frequency, double sampleRate, std::size_t frames, double amplitude = 16000.0) {
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<float>(amplitude *
                                    std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate));
    return out;
}

inline PcmAudio sineAudio(double frequency, std::uint32_t rate, std::size_t frames, std::uint16_t channels = 1) {
    PcmAudio audio{rate, channels, {}};
    const auto wave = sine(frequency, rate, frames);
    for (float v : wave)
        for (std::uint16_t c = 0; c < channels; ++c) audio.samples.push_back(static_cast<std::int16_t>(std::lround(v)));
    return audio;
}

// Frequency from the first to the last upward zero crossing (each placed by linear
// interpolation), of one channel of interleaved samples, skipping `skip` frames at each end.
template <typename T>
double measuredFrequency(std::span<const T> interleaved, int channels, double sampleRate, std::size_t skip = 200) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = skip + 1; i + skip < frames; ++i) {
        const double a = interleaved[(i - 1) * channels], b = interleaved[i * channels];
        if (a < 0 && b >= 0) {
            const double at = static_cast<double>(i - 1) + a / (a - b);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return (crossings - 1) * sampleRate / (last - first);
}

inline double cents(double measured, double expected) { return 1200.0 * std::log2(measured / expected); }

// A RIFF/WAVE image: the fmt chunk as given, then data, with optional extra chunks before data.
inline std::vector<std::uint8_t> wavImage(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                                          std::uint16_t bits, std::span<const std::uint8_t> data,
                                          std::span<const std::uint8_t> extraChunk = {}) {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag4 = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag4("RIFF");
    put32(0);
    tag4("WAVE");
    tag4("fmt ");
    put32(16);
    put16(tag);
    put16(channels);
    put32(rate);
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    put32(rate * align);
    put16(align);
    put16(bits);
    for (std::uint8_t b : extraChunk) out.push_back(b);
    tag4("data");
    put32(static_cast<std::uint32_t>(data.size()));
    for (std::uint8_t b : data) out.push_back(b);
    if (data.size() & 1) out.push_back(0);
    const auto riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

}  // namespace media::test
