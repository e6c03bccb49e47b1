// Reading WAV files: every sample format to the same 16-bit values, the chunk walk, and damaged
// or foreign files refused with a reason instead of read past their end.
#include "media/wav_reader.h"
#include "signal_tools.h"

#include <gtest/gtest.h>

#include <cstring>

using media::readWav;
using media::test::wavImage;

namespace {

// A sample of full-scale 0.5 (16384) in each stored format.
struct FormatCase {
    const char* name;
    // The format tag of the fmt chunk: 1 is integer PCM, 3 is IEEE float.
    std::uint16_t tag;
    std::uint16_t bits;
    // One mono sample as stored in the file, lowest byte first.
    std::vector<std::uint8_t> sample;
    std::int16_t expected;
};

TEST(WavReader, EverySampleFormatGivesTheSame16BitValue) {
    float half = 0.5f;
    std::uint8_t floatBytes[4];
    // The float's bytes are taken in host order, so this row matches the file format on a
    // little-endian host only.
    std::memcpy(floatBytes, &half, 4);
    // 8-bit samples are unsigned around 128: 0xC0 is 192, less 128 is 64, times 256 is 16384. In
    // the 24- and 32-bit rows the top two bytes are 0x4000, also 16384, and the set bits below
    // them show whether a reader cuts off or rounds up.
    const std::vector<FormatCase> cases = {
        {"8-bit unsigned", 1, 8, {0xC0}, 16384},
        {"16-bit", 1, 16, {0x00, 0x40}, 16384},
        {"16-bit negative", 1, 16, {0x00, 0xC0}, -16384},
        {"24-bit", 1, 24, {0xFF, 0x00, 0x40}, 16384},
        {"32-bit", 1, 32, {0xFF, 0xFF, 0x00, 0x40}, 16384},
        {"float", 3, 32, {floatBytes[0], floatBytes[1], floatBytes[2], floatBytes[3]}, 16384},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> data;
        // Three samples make the 8-bit data 3 bytes and the 24-bit data 9 bytes long. wavImage
        // pads both to an even length, and the pad byte must not be counted as a fourth 8-bit
        // frame.
        for (int i = 0; i < 3; ++i) data.insert(data.end(), c.sample.begin(), c.sample.end());
        const auto result = readWav(wavImage(c.tag, 1, 8000, c.bits, data));
        ASSERT_TRUE(result.ok) << c.name << ": " << result.error;
        ASSERT_EQ(result.audio.frames(), 3u) << c.name;
        // One step of tolerance allows for rounding the low bits and for scaling floats by 32767
        // or 32768.
        EXPECT_NEAR(result.audio.samples[0], c.expected, 1) << c.name;
    }
}

TEST(WavReader, KeepsRateAndStereoAndFoldsMoreChannelsToTwo) {
    const std::vector<std::uint8_t> stereo = {1, 0, 2, 0, 3, 0, 4, 0};
    auto result = readWav(wavImage(1, 2, 44100, 16, stereo));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.audio.sampleRate, 44100u);
    EXPECT_EQ(result.audio.channels, 2);
    EXPECT_EQ(result.audio.samples, (std::vector<std::int16_t>{1, 2, 3, 4}));

    const std::vector<std::uint8_t> four = {1, 0, 2, 0, 3, 0, 4, 0};  // one frame of four channels
    result = readWav(wavImage(1, 4, 44100, 16, four));
    ASSERT_TRUE(result.ok);
    // The first two channels are kept and the rest dropped. Mixing 1 with 3 and 2 with 4 would
    // have given 2 and 3.
    EXPECT_EQ(result.audio.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavReader, SkipsUnknownChunksIncludingOddSizedOnes) {
    // The size field says 3, but a pad byte follows to keep chunks on even offsets. A walk that
    // moved on by 3 would read the next chunk's name one byte early and miss "data".
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    const std::vector<std::uint8_t> data = {7, 0, 8, 0};
    const auto result = readWav(wavImage(1, 1, 8000, 16, data, list));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.audio.samples, (std::vector<std::int16_t>{7, 8}));
}

TEST(WavReader, ATruncatedDataChunkPlaysItsWholeFrames) {
    const std::vector<std::uint8_t> data = {1, 0, 2, 0, 3, 0, 4, 0};
    auto file = wavImage(1, 1, 8000, 16, data);
    // Five of the eight data bytes remain, while the chunk header still says eight. The reader
    // must go by what is there: two whole samples, and the odd byte is dropped.
    file.resize(file.size() - 3);  // the last sample and a half are lost
    const auto result = readWav(file);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.audio.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavReader, RefusesDamagedAndForeignFilesWithAReason) {
    const std::vector<std::uint8_t> data = {1, 0, 2, 0};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        bool foreign;
    };
    // wavImage computes the block align as 1 x 4 / 8, which is 0 in integers. The file must still
    // be reported as foreign, so the tag has to count whatever the layout fields say.
    auto adpcm = wavImage(2, 1, 8000, 4, data);
    // No channels also makes the block align 0, a value the frame count cannot be divided by.
    auto zeroChannels = wavImage(1, 0, 8000, 16, data);
    auto hugeRate = wavImage(1, 1, 4000000, 16, data);
    auto badAlign = wavImage(1, 2, 8000, 16, data);
    // Offset 32 is 12 bytes of RIFF header, 8 of chunk header and 12 into the fmt fields. The
    // matching value would be 4.
    badAlign[32] = 3;  // block align 3 for 2 × 16 bits
    auto noData = wavImage(1, 1, 8000, 16, data);
    // Cuts right behind the fmt chunk: 12 + 8 + 16 = 36 bytes.
    noData.resize(36);
    auto noSound = wavImage(1, 1, 8000, 16, data);
    noSound.resize(44);  // the header promises four bytes that never came
    auto shortFmt = wavImage(1, 1, 8000, 16, data);
    // The low byte of the fmt chunk's size, which was 16. The fields themselves are still in the
    // file, but the chunk no longer claims to hold them.
    shortFmt[16] = 8;
    const std::vector<Case> cases = {
        {"empty", {}, false},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, false},
        {"header only", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"ADPCM", adpcm, true},
        {"no channels", zeroChannels, false},
        {"absurd rate", hugeRate, false},
        {"block align", badAlign, false},
        {"no data chunk", noData, false},
        {"no sound in the data chunk", noSound, false},
        {"format chunk too short", shortFmt, false},
    };
    for (const auto& c : cases) {
        const auto result = readWav(c.file);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
        // Only the ADPCM row is foreign. Damage must not set the flag, or a broken file would be
        // passed on to the system decoder.
        EXPECT_EQ(result.foreignCoding, c.foreign) << c.name;
    }
}

TEST(WavReader, AChunkSizeNearFourGigabytesEndsTheWalkSafely) {
    const std::vector<std::uint8_t> data = {5, 0};
    auto file = wavImage(1, 1, 8000, 16, data);
    // A junk chunk after the data whose size would wrap a 32-bit offset.
    const std::vector<std::uint8_t> junk = {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
    // The junk header starts at byte 46 and its contents at 54. In 32 bits 54 + 0xFFFFFFFF is 53,
    // back inside that header, so the end must be compared without wrapping. The sample found
    // earlier has to survive.
    file.insert(file.end(), junk.begin(), junk.end());
    const auto result = readWav(file);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.audio.samples, (std::vector<std::int16_t>{5}));
}

}  // namespace
