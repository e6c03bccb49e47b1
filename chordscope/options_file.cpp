/*
 * Converts the options to and from a fixed 28-byte layout. Decoding starts from default options
 * and replaces each field that passes its check, while one shared flag records that something did
 * not. Encoding writes the same offsets without checking values, so the two functions must change
 * together.
 */
#include "chordscope/options_file.h"

#include "common/byte_codec.h"

namespace chordscope {

namespace {

// A u32 field if present and at most maxValue, otherwise the default (noting the repair).
std::uint32_t readChoice(common::ByteReader& in, std::size_t offset, std::uint32_t maxValue, std::uint32_t fallback,
                         bool& repaired) {
    if (!in.has(offset, 4)) {
        repaired = true;
        return fallback;
    }
    const std::uint32_t v = in.u32(offset);
    if (v > maxValue) {
        repaired = true;
        return fallback;
    }
    return v;
}

}  // namespace

OptionsLoad decodeOptions(std::span<const std::uint8_t> bytes) {
    common::ByteReader in(bytes);
    OptionsLoad load;
    for (int s = 0; s < kStringCount; ++s) {
        const std::size_t offset = static_cast<std::size_t>(2 * s);
        // The length test comes first, so a short file is not read past its end; a rejected string
        // keeps its standard pitch.
        if (in.has(offset, 2) && isTuningInRange(s, in.u16(offset))) {
            load.options.tuning[s] = in.u16(offset);
        } else {
            load.repaired = true;
        }
    }
    load.options.useFlats = readChoice(in, 12, 1, 0, load.repaired) != 0;
    load.options.italianNames = readChoice(in, 16, 1, 0, load.repaired) != 0;
    load.options.program = readChoice(in, 20, 127, 0, load.repaired);
    // The limit of 3 keeps the cast within the named play modes. A 24-byte file lacks this field
    // and gets Harmonic, with repaired set.
    load.options.playMode = static_cast<PlayMode>(readChoice(in, 24, 3, 0, load.repaired));
    return load;
}

std::vector<std::uint8_t> encodeOptions(const Options& options) {
    common::ByteWriter out(kOptionsFileSize);
    for (int s = 0; s < kStringCount; ++s) out.u16(static_cast<std::size_t>(2 * s), options.tuning[s]);
    out.u32(12, options.useFlats ? 1 : 0);
    out.u32(16, options.italianNames ? 1 : 0);
    out.u32(20, options.program);
    out.u32(24, static_cast<std::uint32_t>(options.playMode));
    return out.take();
}

}  // namespace chordscope
