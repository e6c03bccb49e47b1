/*
 * Reads two WAV files in step, block by block, and writes their mix to a scratch file that is
 * copied over the output at the end. Each input keeps a count of unread bytes, which drives the
 * loop and falls to zero early if a read comes up short. The header is written first from the
 * expected length and rewritten if fewer bytes arrived. The output path is not touched until the
 * scratch file is complete and closed.
 */
#include "voxstrip/track_mixer.h"

#include "media/wav_writer.h"
#include "voxstrip/song_files.h"

#include <array>
#include <fstream>
#include <vector>

namespace voxstrip {

namespace {

// After open succeeds, the stream stands at the first sample and left is even.
struct Input {
    std::ifstream stream;
    media::WavHeaderInfo format;
    std::uint64_t left = 0;  // data bytes not read yet
};

bool open(const std::filesystem::path& path, Input& input) {
    input.stream.open(path, std::ios::binary);
    if (!input.stream) return false;
    std::array<std::uint8_t, media::kWavHeaderBytes> header{};
    input.stream.read(reinterpret_cast<char*>(header.data()), header.size());
    if (input.stream.gcount() != static_cast<std::streamsize>(header.size())) return false;
    if (!media::readCanonicalWavHeader(header, input.format)) return false;
    // The sound runs to the end of the file: a recording whose header was never finished still
    // mixes whole.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size < media::kWavHeaderBytes) return false;
    // The subtraction cannot wrap after the check above. Clearing the lowest bit drops half a
    // sample at the end: 1001 bytes count as 1000.
    input.left = (size - media::kWavHeaderBytes) & ~std::uint64_t{1};
    return true;
}

// Resizes block to the bytes really read, always an even number, so sampleAt can read i + 1 for
// every even i below the result.
std::size_t readBlock(Input& input, std::vector<char>& block) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(input.left, kMixBlockBytes));
    block.resize(want);
    input.stream.read(block.data(), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(input.stream.gcount(), 0)) & ~std::size_t{1};
    // A short read ends this input for good; otherwise the loop in combineTracks would keep asking
    // for bytes that do not come.
    input.left = got < want ? 0 : input.left - got;
    block.resize(got);
    return got;
}

std::int16_t sampleAt(const std::vector<char>& block, std::size_t i) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(block[i]) | static_cast<std::uint8_t>(block[i + 1])
                                                                               << 8);
}

}  // namespace

MixResult combineTracks(const std::filesystem::path& a, const std::filesystem::path& b,
                        const std::filesystem::path& out, const std::filesystem::path& scratch,
                        const JobControl& control) {
    Input first, second;
    // CannotOpen also covers a file too short for a header or with a header that is not accepted.
    if (!open(a, first) || !open(b, second)) return MixResult::CannotOpen;
    if (first.format.sampleRate != second.format.sampleRate || first.format.channels != second.format.channels)
        return MixResult::FormatsDiffer;
    const std::uint64_t total = std::max(first.left, second.left);
    {
        std::ofstream mix(scratch, std::ios::binary | std::ios::trunc);
        if (!mix) return MixResult::WriteFailed;
        const auto header = media::wavHeader(first.format.sampleRate, first.format.channels, total);
        mix.write(reinterpret_cast<const char*>(header.data()), header.size());
        std::vector<char> blockA, blockB, mixed;
        std::uint64_t done = 0;
        while (first.left > 0 || second.left > 0) {
            if (control.cancelled()) {
                // Closed before removal because Windows does not normally delete a file that is
                // still open.
                mix.close();
                std::error_code ignored;
                std::filesystem::remove(scratch, ignored);
                return MixResult::Cancelled;
            }
            // An input that has ended leaves its old block in place, but its count of 0 keeps
            // those bytes out of the mix. Until then both inputs read full blocks, so the two
            // blocks start at the same offset in the sound.
            const std::size_t gotA = first.left ? readBlock(first, blockA) : 0;
            const std::size_t gotB = second.left ? readBlock(second, blockB) : 0;
            if (gotA == 0 && gotB == 0) break;
            const std::size_t common = std::min(gotA, gotB);
            const std::size_t longest = std::max(gotA, gotB);
            mixed.resize(longest);
            for (std::size_t i = 0; i < common; i += 2) {
                // Samples 1000 and -301 give 500 + -150 = 350, stored low byte first as 5E 01.
                const int value = sampleAt(blockA, i) / 2 + sampleAt(blockB, i) / 2;
                mixed[i] = static_cast<char>(value & 0xFF);
                mixed[i + 1] = static_cast<char>((value >> 8) & 0xFF);
            }
            // With 100,000 bytes from a and 40,000 from b, the first 40,000 are mixed and the
            // other 60,000 copied from a at full level. With equal counts nothing is copied.
            const std::vector<char>& rest = gotA > gotB ? blockA : blockB;
            std::copy(rest.begin() + static_cast<std::ptrdiff_t>(common),
                      rest.begin() + static_cast<std::ptrdiff_t>(longest),
                      mixed.begin() + static_cast<std::ptrdiff_t>(common));
            mix.write(mixed.data(), static_cast<std::streamsize>(longest));
            done += longest;
            // The added 1 keeps the total above zero for very short files. For 250,000 bytes the
            // total is 245, and the first block reports 97.
            control.report(static_cast<std::size_t>(done / 1024), static_cast<std::size_t>(total / 1024 + 1));
        }
        // A stream stays failed after a bad write, so one check here covers the header and every
        // block.
        if (!mix) return MixResult::WriteFailed;
        // A short read leaves the header's length too long: it is written again with what is there.
        if (done != total) {
            const auto fixed = media::wavHeader(first.format.sampleRate, first.format.channels, done);
            // The header has a fixed size, so writing it again at the start leaves the samples
            // after it alone.
            mix.seekp(0);
            mix.write(reinterpret_cast<const char*>(fixed.data()), fixed.size());
        }
        mix.close();
        // Buffered bytes may reach the disk only at close, so a full disk can first show here.
        if (!mix) return MixResult::WriteFailed;
    }
    if (!copyFileSafely(scratch, out)) return MixResult::WriteFailed;
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    return MixResult::Ok;
}

}  // namespace voxstrip
