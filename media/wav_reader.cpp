/*
 * Turns the bytes of a RIFF/WAVE file into 16-bit interleaved sound. readWav() first walks the
 * chunks, noting the format and the first sound data in whichever order they come, and checks them
 * only after the walk. The checks fix the frame size that the final loop relies on when it steps
 * through the data and converts each kept sample with sampleAt().
 */
#include "media/wav_reader.h"

#include <optional>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace media {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Bytes too short to hold the tag count as a mismatch, so callers need no length check of their
// own.
bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// Neither this nor u32 checks bounds; the caller must have made sure the bytes exist.
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::uint16_t blockAlign = 0;
};

// One sample at p as a 16-bit value.
std::int16_t sampleAt(const std::uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        std::uint32_t raw = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        float value;
        std::memcpy(&value, &raw, sizeof value);
        // NaN and infinities become silence, since rounding them to an integer has no defined
        // result.
        if (!std::isfinite(value)) return 0;
        // Full scale is symmetric here: 1.0 gives 32767 and -1.0 gives -32767; louder values are
        // clipped.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    switch (f.bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 gives -32768, 128 gives 0 and 255
    // gives 32512.
    case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
    case 16: return static_cast<std::int16_t>(p[0] | p[1] << 8);
    case 24: return static_cast<std::int16_t>(p[1] | p[2] << 8);  // the top 16 of 24 bits
    default: return static_cast<std::int16_t>(p[2] | p[3] << 8);  // 32: the top 16 bits
    }
}

}  // namespace

bool looksLikeWav(std::span<const std::uint8_t> file) { return tagIs(file, 0, "RIFF") && tagIs(file, 8, "WAVE"); }

DecodeResult readWav(std::span<const std::uint8_t> file) {
    if (!looksLikeWav(file)) return DecodeResult::failure("not a RIFF/WAVE file");
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Chunks start after "RIFF", the 4-byte size and "WAVE". That outer size is not consulted; the
    // span's own length sets the limit.
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = u32(file, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to what is there (a file whose
        // writer stopped early still plays as far as it got).
        const std::size_t available = std::min<std::size_t>(size, file.size() - body);
        if (tagIs(file, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk, so this check covers all of them
            // except the extensible tag.
            if (available < 16) return DecodeResult::failure("the format chunk is too short");
            Format f;
            f.tag = u16(file, body);
            f.channels = u16(file, body + 2);
            f.rate = u32(file, body + 4);
            f.blockAlign = u16(file, body + 12);
            f.bits = u16(file, body + 14);
            // An extensible format keeps its real coding in the first two bytes of the sub-format
            // identifier, 24 bytes into the chunk. When the chunk is too short for that, the tag
            // stays extensible and is refused below as foreign.
            if (f.tag == kFormatExtensible && available >= 26) f.tag = u16(file, body + 24);
            // A later format chunk replaces an earlier one, whereas for sound data the first chunk
            // wins.
            format = f;
        } else if (tagIs(file, at, "data") && !haveData) {
            data = file.subspan(body, available);
            haveData = true;
        }
        // Stopping here keeps the advance below within the file, so the sum cannot wrap. The
        // padding byte may still put the position one past the end, which the loop condition
        // catches.
        if (size > file.size() - body) break;
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!format) return DecodeResult::failure("the file has no format chunk");
    if (!haveData) return DecodeResult::failure("the file has no sound data");
    const Format& f = *format;
    const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floats = f.tag == kFormatFloat && f.bits == 32;
    // Tested before the channel, rate and block checks, so that a foreign coding is reported as
    // such even when its other fields would fail them.
    if (!pcm && !floats) {
        DecodeResult foreign = DecodeResult::failure("the sound is compressed or in an unknown format");
        foreign.foreignCoding = true;
        return foreign;
    }
    if (f.channels == 0 || f.channels > 8) return DecodeResult::failure("the channel count is not usable");
    if (f.rate < kMinSampleRate || f.rate > kMaxSampleRate)
        return DecodeResult::failure("the sample rate is not usable");
    const std::size_t bytesPerSample = f.bits / 8u;
    const std::size_t frameBytes = bytesPerSample * f.channels;
    // Samples must be tightly packed: 24-bit stereo needs 3 × 2 = 6 bytes a frame, and 24-bit
    // samples in 4-byte slots are refused. The copy loop uses this size as its stride.
    if (f.blockAlign != frameBytes) return DecodeResult::failure("the block size does not match the format");

    if (data.size() < frameBytes) return DecodeResult::failure("the file holds no sound");
    DecodeResult result;
    result.ok = true;
    result.audio.sampleRate = f.rate;
    // For a 6-channel file the first two channels are kept; the stride skips the other four
    // without mixing them in.
    result.audio.channels = static_cast<std::uint16_t>(std::min<std::uint16_t>(f.channels, 2));
    // The division drops an incomplete last frame. At 44100 Hz the cap is 44100 × 1200 =
    // 52,920,000 frames.
    const std::size_t frames =
        std::min<std::size_t>(data.size() / frameBytes, static_cast<std::size_t>(f.rate) * kMaxDecodedSeconds);
    result.audio.samples.resize(frames * result.audio.channels);
    std::int16_t* out = result.audio.samples.data();
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = data.data() + i * frameBytes;
        for (std::uint16_t c = 0; c < result.audio.channels; ++c) *out++ = sampleAt(frame + c * bytesPerSample, f);
    }
    return result;
}

}  // namespace media
