// The playback cursor: block by block to the end, seeking, and the playing time and pitch at a
// changed rate.
#include "media/playback.h"
#include "signal_tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Collects the interleaved output until the cursor reports its end. The guard stops after 100000
// blocks, so a cursor that never finishes fails a comparison instead of hanging the test. A block
// may come back short only when it is the last one.
std::vector<std::int16_t> playToEnd(media::Playback& playback, std::size_t blockFrames) {
    const std::size_t ch = playback.audio().channels;
    std::vector<std::int16_t> out, block(blockFrames * ch);
    for (int guard = 0; guard < 100000 && !playback.finished(); ++guard) {
        const std::size_t got = playback.render(block);
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got * ch));
        if (got < blockFrames) {
            EXPECT_TRUE(playback.finished()) << "a short block before the end";
        }
    }
    return out;
}

auto sound(std::size_t frames, std::uint16_t channels = 2) {
    return std::make_shared<media::PcmAudio>(media::test::sineAudio(440.0, 22050, frames, channels));
}

TEST(Playback, AtRateOneTheSamplesPassUnchanged) {
    const auto audio = sound(5000);
    media::Playback playback(audio);
    EXPECT_NEAR(playback.durationSeconds(), 5000.0 / 22050, 1e-9);
    // 5000 frames are 11 blocks of 441 and a last one of 149, so the short final block is covered
    // too.
    EXPECT_EQ(playToEnd(playback, 441), audio->samples);
}

TEST(Playback, ARateShortensThePlayingTimeAndRaisesThePitch) {
    for (double rate : {1.2, 0.85}) {
        media::Playback playback(sound(22050));
        playback.setRate(rate);
        const auto out = playToEnd(playback, 1000);
        // The size is halved because the sound is stereo. A partial last frame counts as a whole
        // one: rate 1.2 gives 18375 frames, rate 0.85 gives 25941.18 and so 25942.
        EXPECT_EQ(out.size() / 2, static_cast<std::size_t>(std::ceil(22050 / rate))) << rate;
        const double f = media::test::measuredFrequency<std::int16_t>(out, 2, 22050);
        EXPECT_NEAR(media::test::cents(f, 440.0 * rate), 0.0, 0.2) << rate;
    }
}

TEST(Playback, SeekingRestartsFromThePositionAndIsClamped) {
    const auto audio = sound(1000, 1);
    media::Playback playback(audio);
    std::vector<std::int16_t> block(10);
    playback.render(block);
    // The time must come back to exactly frame 500: a quotient falling just below it and cut down
    // would give frame 499. The ten frames already played must not show up in the next block.
    playback.seek(500.0 / 22050);
    playback.render(block);
    EXPECT_EQ(block[0], audio->samples[500]);
    playback.seek(-3);
    EXPECT_EQ(playback.positionSeconds(), 0.0);
    // A billion seconds is about 2.2e13 frames, far beyond 32 bits, and still has to land on the
    // end.
    playback.seek(1e9);
    EXPECT_TRUE(playback.finished());
    // NaN fails every ordered comparison, so a plain range check does not catch it; the cursor
    // must go to the start.
    playback.seek(std::nan(""));
    EXPECT_EQ(playback.positionSeconds(), 0.0);
}

TEST(Playback, ARepeatAfterTheEndPlaysTheWholeSoundAgainAtTheNewRate) {
    media::Playback playback(sound(4410, 1));
    playback.setRate(1.5);
    const auto first = playToEnd(playback, 512);
    // The first run ended with the rate changer flushed. After the seek nothing of that run may
    // add or swallow frames: both runs last 4410 / 1.5 = 2940 frames, though their block sizes
    // differ.
    playback.seek(0);
    playback.setRate(1.5);
    const auto second = playToEnd(playback, 300);
    EXPECT_EQ(first.size(), second.size());
}

TEST(Playback, NonsenseRatesPlayAtOne) {
    media::Playback playback(sound(100, 1));
    for (double rate : {0.0, -1.0, std::nan(""), static_cast<double>(INFINITY)}) {
        playback.setRate(rate);
        // The rate is read back after each call, so the fallback to 1 shows in rate() and not just
        // in the sound.
        EXPECT_EQ(playback.rate(), 1.0) << rate;
    }
}

TEST(Playback, AnEmptySoundIsFinishedAtOnce) {
    media::Playback playback(std::make_shared<media::PcmAudio>());
    std::vector<std::int16_t> block(16);
    // With no frames at all, render returns 0 and the cursor counts as finished, so a loop that
    // plays until the end stops.
    EXPECT_EQ(playback.render(block), 0u);
    EXPECT_TRUE(playback.finished());
}

}  // namespace
