/*
 * Converts between a RIFF/WAVE image in memory and the bare sample bytes of a clip. Reading walks
 * the chunk list from offset 12, checks the format chunk against the one accepted layout, then
 * copies a limited part of the first data chunk that follows it. Writing lays down a fixed 44-byte
 * header and appends the samples.
 */
#include "metronome/wave_clip.h"

#include "common/byte_codec.h"

#include <algorithm>
#include <cstring>

namespace metronome {

namespace {

// The length test comes first, so a tag that would run past the end counts as no match and is not
// read.
bool tagIs(std::span<const std::uint8_t> file, std::size_t at, const char* tag) {
    return at + 4 <= file.size() && std::memcmp(file.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WaveClip> readWaveClip(std::span<const std::uint8_t> file) {
    if (!tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE")) return std::nullopt;
    common::ByteReader in(file);
    bool formatOk = false;
    bool formatSeen = false;
    std::optional<WaveClip> clip;
    std::size_t at = 12;
    while (in.has(at, 8)) {
        const std::uint32_t size = in.u32(at + 4);
        const std::size_t body = at + 8;
        // A chunk may claim more bytes than the file holds; what is really there is the limit for
        // both branches below.
        const std::size_t available = std::min<std::size_t>(size, file.size() - body);
        if (tagIs(file, at, "fmt ")) {
            formatSeen = true;
            formatOk = available >= 16 && in.u16(body) == 1 && in.u16(body + 2) == kClipChannels &&
                       in.u32(body + 4) == kClipRate && in.u32(body + 8) == 44100 && in.u16(body + 12) == 4 &&
                       in.u16(body + 14) == kClipBits;
        } else if (tagIs(file, at, "data") && formatSeen) {
            // Cuts to whole 4-byte frames: 10 available bytes keep 8, and 30003 keep 30000.
            std::size_t keep = std::min(available, kMaxClipBytes) / 4 * 4;
            clip = WaveClip{std::vector<std::uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(body),
                                                      file.begin() + static_cast<std::ptrdiff_t>(body + keep))};
            break;
        }
        if (size > file.size() - body) break;
        // RIFF chunks start on even offsets, so an odd size is followed by one pad byte that the
        // size does not count.
        at = body + size + (size & 1u);
    }
    if (!formatOk || !clip) return std::nullopt;
    return clip;
}

std::vector<std::uint8_t> writeWaveClip(std::span<const std::uint8_t> samples) {
    common::ByteWriter out(44 + samples.size());
    const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
    const std::size_t at[] = {0, 8, 12, 36};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) out.u8(at[i] + c, static_cast<std::uint8_t>(tags[i][c]));
    // The RIFF size leaves out its own 8-byte tag and size field: 44 + n - 8 = 36 + n.
    out.u32(4, static_cast<std::uint32_t>(36 + samples.size()));
    out.u32(16, 16);
    out.u16(20, 1);
    out.u16(22, kClipChannels);
    out.u32(24, kClipRate);
    out.u32(28, 44100);
    out.u16(32, 4);
    out.u16(34, kClipBits);
    out.u32(40, static_cast<std::uint32_t>(samples.size()));
    std::vector<std::uint8_t> bytes = out.take();
    std::copy(samples.begin(), samples.end(), bytes.begin() + 44);
    return bytes;
}

}  // namespace metronome
