/*
 * Produces WAV data in two ways around one header builder: encodeWav() makes a whole file in
 * memory, while WavFileWriter streams samples to disk. The streaming order is open(), any number
 * of append() calls, then finish(), which rewrites the header once the length is known. Numbers
 * are stored byte by byte, lowest first, so the result does not depend on the machine's byte
 * order.
 */
#include "media/wav_writer.h"

#include <algorithm>
#include <cstring>

namespace media {

namespace {

// Stores the low 16 bits of v; higher bits are dropped.
void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v & 0xFFFFu);
    put16(p + 2, v >> 16);
}

std::uint32_t get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::array<std::uint8_t, kWavHeaderBytes> wavHeader(std::uint32_t sampleRate, std::uint16_t channels,
                                                    std::uint64_t dataBytes) {
    // RIFF sizes are 32-bit and count the 36 header bytes after the RIFF size as well.
    const auto data = static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes, 0xFFFFFFFFull - 36) & ~1ull);
    const std::uint32_t blockAlign = channels * 2u;
    std::array<std::uint8_t, kWavHeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // This cannot wrap: data is at most 0xFFFFFFDA, which gives 0xFFFFFFFE.
    put32(h.data() + 4, 36 + data);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h.data() + 16, 16);
    put16(h.data() + 20, 1);
    put16(h.data() + 22, channels);
    put32(h.data() + 24, sampleRate);
    // Bytes per second: 44100 Hz stereo gives 44100 × 4 = 176400.
    put32(h.data() + 28, sampleRate * blockAlign);
    put16(h.data() + 32, blockAlign);
    put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    put32(h.data() + 40, data);
    return h;
}

std::vector<std::uint8_t> encodeWav(const PcmAudio& audio) {
    const std::uint64_t dataBytes = audio.samples.size() * 2ull;
    const auto header = wavHeader(audio.sampleRate, audio.channels, dataBytes);
    std::vector<std::uint8_t> file(header.begin(), header.end());
    file.resize(kWavHeaderBytes + audio.samples.size() * 2);
    std::uint8_t* out = file.data() + kWavHeaderBytes;
    for (std::int16_t s : audio.samples) {
        put16(out, static_cast<std::uint16_t>(s));
        out += 2;
    }
    return file;
}

// Accepts just the fixed layout, since the offsets below hold for no other: a file with an extra
// chunk before the sound is refused. The length is reported as stored, not compared with the real
// file; a recording not yet finished says 0. On a bad channel count info has already been filled
// in, so use it only when the result is true.
bool readCanonicalWavHeader(std::span<const std::uint8_t> h, WavHeaderInfo& info) {
    if (h.size() < kWavHeaderBytes) return false;
    if (std::memcmp(h.data(), "RIFF", 4) != 0 || std::memcmp(h.data() + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(h.data() + 36, "data", 4) != 0)
        return false;
    if (get32(h.data() + 16) != 16 || (h[20] | h[21] << 8) != 1 || (h[34] | h[35] << 8) != 16) return false;
    info.channels = static_cast<std::uint16_t>(h[22] | h[23] << 8);
    info.sampleRate = get32(h.data() + 24);
    info.dataBytes = get32(h.data() + 40);
    return info.channels == 1 || info.channels == 2;
}

}  // namespace media

namespace media {

bool WavFileWriter::open(const std::filesystem::path& path, std::uint32_t sampleRate, std::uint16_t channels) {
    // Closes a file still open from an earlier recording, so its handle is not lost and its header
    // gets its length.
    finish();
#ifdef _WIN32
    file_ = _wfopen(path.c_str(), L"wb");
#else
    file_ = std::fopen(path.c_str(), "wb");
#endif
    if (!file_) return false;
    sampleRate_ = sampleRate;
    channels_ = channels;
    dataBytes_ = 0;
    failed_ = false;
    // The zero-length header reserves the first 44 bytes, so the samples that follow already land
    // in their final place.
    const auto header = wavHeader(sampleRate, channels, 0);
    // On a short write the file stays open but marked as failed: append() refuses, and finish() or
    // the destructor closes it.
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    return !failed_;
}

bool WavFileWriter::append(std::span<const std::int16_t> samples) {
    if (!file_ || failed_) return false;
    // Samples are converted and written 2048 at a time, which avoids both an allocation and a
    // write call per sample.
    std::uint8_t block[4096];
    std::size_t at = 0;
    while (at < samples.size()) {
        const std::size_t count = std::min<std::size_t>(sizeof block / 2, samples.size() - at);
        for (std::size_t i = 0; i < count; ++i) {
            const auto v = static_cast<std::uint16_t>(samples[at + i]);
            block[2 * i] = static_cast<std::uint8_t>(v);
            block[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
        }
        // A failure sticks until the next open(). The length grows after complete blocks only, so
        // the final header does not count a partly written one.
        if (std::fwrite(block, 1, count * 2, file_) != count * 2) {
            failed_ = true;
            return false;
        }
        at += count;
        dataBytes_ += count * 2;
    }
    return true;
}

bool WavFileWriter::finish() {
    // With no file open this repeats the last outcome, so a second call, or the destructor's, does
    // no harm; a writer never opened reports true.
    if (!file_) return !failed_;
    const auto header = wavHeader(sampleRate_, channels_, dataBytes_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), file_) != header.size())
        failed_ = true;
    // Buffered bytes may reach the disk only at the close, so a full disk can first show up here.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace media
