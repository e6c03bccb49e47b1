// Writing 16-bit PCM WAV files in the canonical layout every player reads: "RIFF", "WAVE", a
// 16-byte "fmt " chunk and the "data" chunk, so the sound starts at byte 44. The working files of
// the vocal remover and every WAV it saves are of this one kind.
#pragma once

#include "media/pcm_audio.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

namespace media {

inline constexpr std::size_t kWavHeaderBytes = 44;

// The 44-byte header for dataBytes of 16-bit sound; sizes that would not fit the 32-bit fields
// are cut to the largest even value that does.
std::array<std::uint8_t, kWavHeaderBytes> wavHeader(std::uint32_t sampleRate, std::uint16_t channels,
                                                    std::uint64_t dataBytes);

// The whole file: header and samples.
std::vector<std::uint8_t> encodeWav(const PcmAudio& audio);

// What a canonical header says, for files this layer wrote itself; nothing for other layouts.
struct WavHeaderInfo {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint32_t dataBytes = 0;
};
bool readCanonicalWavHeader(std::span<const std::uint8_t> header, WavHeaderInfo& info);

}  // namespace media

namespace media {

// A WAV file written as the sound arrives (a recording): the header first with a length of 0,
// the samples appended, and the header written again with the true length at finish().
class WavFileWriter {
public:
    WavFileWriter() = default;
    ~WavFileWriter() { finish(); }
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Creates (or empties) the file; false when it cannot be written.
    bool open(const std::filesystem::path& path, std::uint32_t sampleRate, std::uint16_t channels);
    bool isOpen() const { return file_ != nullptr; }
    bool append(std::span<const std::int16_t> samples);
    // Writes the header's lengths and closes; false when anything failed on the way.
    bool finish();
    std::uint64_t dataBytes() const { return dataBytes_; }

private:
    std::FILE* file_ = nullptr;
    std::uint32_t sampleRate_ = 0;
    std::uint16_t channels_ = 0;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
};

}  // namespace media
