// Decoding MP3 through libmpg123: a tone made by the reference encoder (lame, at build time)
// comes back at its frequency and length; damaged and foreign bytes are refused or played as far
// as they are whole.
#include "media/mp3_decoder.h"
#include "signal_tools.h"

#include "common/file_io.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> fixture() {
    auto bytes = common::readFileBytes(MEDIA_TEST_MP3);
    if (!bytes) ADD_FAILURE() << "missing fixture " << MEDIA_TEST_MP3;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST(Mp3Decoder, DecodesTheEncodedToneAtItsFrequencyAndLength) {
    // The fixture: 2 s of a 440 Hz sine, 44100 Hz stereo, 128 kbit/s, with an ID3v2 tag.
    const auto result = media::decodeMp3(fixture());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.audio.sampleRate, 44100u);
    EXPECT_EQ(result.audio.channels, 2);
    // The encoder adds its delay and padding: up to a few frames of 1152 samples.
    EXPECT_NEAR(result.audio.seconds(), 2.0, 0.1);
    const std::span<const std::int16_t> samples(result.audio.samples);
    EXPECT_NEAR(media::test::cents(media::test::measuredFrequency(samples, 2, 44100, 4000), 440.0), 0.0, 1.0);
}

TEST(Mp3Decoder, ATruncatedFilePlaysTheFramesThatAreThere) {
    auto bytes = fixture();
    bytes.resize(bytes.size() / 2);
    const auto result = media::decodeMp3(bytes);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GT(result.audio.seconds(), 0.7);
    EXPECT_LT(result.audio.seconds(), 1.3);
}

TEST(Mp3Decoder, DamagedFramesInTheMiddleAreSkippedNotFatal) {
    auto bytes = fixture();
    for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 700; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37);
    const auto result = media::decodeMp3(bytes);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GT(result.audio.seconds(), 1.5);
}

TEST(Mp3Decoder, RefusesWhatIsNoMp3) {
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0},           // a tag and nothing after it
        {0xFF, 0xFB, 0x90, 0x00, 1, 2, 3, 4, 5, 6, 7},  // one frame header, no frame
    };
    for (const auto& bytes : cases) {
        const auto result = media::decodeMp3(bytes);
        EXPECT_FALSE(result.ok) << bytes.size() << " bytes";
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(Mp3Decoder, RecognisesTagsAndFrameHeadersOnly) {
    struct Case {
        std::vector<std::uint8_t> head;
        bool mp3;
    };
    const std::vector<Case> cases = {
        {{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}, true},
        {{0xFF, 0xFB, 0x90, 0x00}, true},   // MPEG-1 layer III
        {{0xFF, 0xF3, 0x50, 0x00}, true},   // MPEG-2 layer III
        {{0xFF, 0xE8, 0x90, 0x00}, false},  // reserved version
        {{0xFF, 0xF9, 0x90, 0x00}, false},  // reserved layer
        {{0xFF, 0xFB, 0xF0, 0x00}, false},  // bad bit rate
        {{0xFF, 0xFB, 0x9C, 0x00}, false},  // reserved sample rate
        {{'R', 'I', 'F', 'F'}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(media::looksLikeMp3(c.head), c.mp3) << int(c.head[1]);
}

}  // namespace
