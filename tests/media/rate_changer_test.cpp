// The rate changer: at rate r a sine comes out at r times its frequency (within 0.1 cent) and the
// sound lasts 1/r as long, however the input is cut into blocks.
#include "media/rate_changer.h"
#include "signal_tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRate = 44100;

std::vector<float> runThrough(media::RateChanger& changer, const std::vector<float>& input, std::size_t block) {
    std::vector<float> out, buffer(777 * static_cast<std::size_t>(changer.channels()));
    auto drain = [&] {
        while (std::size_t got = changer.receive(buffer))
            out.insert(out.end(), buffer.begin(),
                       buffer.begin() + static_cast<std::ptrdiff_t>(got * changer.channels()));
    };
    for (std::size_t at = 0; at < input.size(); at += block) {
        const std::size_t n = std::min(block, input.size() - at);
        changer.put(std::span<const float>(input).subspan(at, n));
        drain();
    }
    changer.flush();
    drain();
    return out;
}

TEST(RateChanger, ASineComesOutRTimesHigherAndOneRthAsLong) {
    // The rates the pitch test plays (about 0.8 to 1.45) and a wide pair either side.
    for (double rate : {0.5, 0.81, 0.988, 1.012, 1.2, 1.45, 2.0}) {
        const std::size_t frames = 44100;
        const auto input = media::test::sine(440.0, kRate, frames);
        media::RateChanger changer(1, rate);
        const auto out = runThrough(changer, input, 1000);
        EXPECT_EQ(out.size(), static_cast<std::size_t>(std::ceil(frames / rate))) << "rate " << rate;
        const double f = media::test::measuredFrequency<float>(out, 1, kRate);
        EXPECT_NEAR(media::test::cents(f, 440.0 * rate), 0.0, 0.1) << "rate " << rate << ": " << f << " Hz";
    }
}

TEST(RateChanger, KeepsTheLevelOfATone) {
    const auto input = media::test::sine(1000.0, kRate, 22050, 10000.0);
    media::RateChanger changer(1, 1.3);
    const auto out = runThrough(changer, input, 4096);
    float peak = 0;
    for (std::size_t i = 1000; i + 1000 < out.size(); ++i) peak = std::max(peak, std::abs(out[i]));
    EXPECT_NEAR(peak, 10000.0f, 150.0f);
}

TEST(RateChanger, BlockSizesDoNotChangeTheResult) {
    const auto input = media::test::sine(300.0, kRate, 10000);
    media::RateChanger whole(1, 1.17), pieces(1, 1.17);
    const auto a = runThrough(whole, input, input.size());
    const auto b = runThrough(pieces, input, 13);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 0.05f) << "frame " << i;
}

TEST(RateChanger, KeepsStereoChannelsApart) {
    // Left a 440 Hz tone, right silence: the right channel stays silent and the left is shifted.
    const auto tone = media::test::sine(440.0, kRate, 20000);
    std::vector<float> stereo;
    for (float v : tone) {
        stereo.push_back(v);
        stereo.push_back(0.0f);
    }
    media::RateChanger changer(2, 1.5);
    const auto out = runThrough(changer, stereo, 512);
    ASSERT_EQ(out.size() % 2, 0u);
    float right = 0;
    for (std::size_t i = 1; i < out.size(); i += 2) right = std::max(right, std::abs(out[i]));
    EXPECT_EQ(right, 0.0f);
    EXPECT_NEAR(media::test::cents(media::test::measuredFrequency<float>(out, 2, kRate), 660.0), 0.0, 0.1);
}

TEST(RateChanger, RaisingThePitchFoldsNoOvertoneBackDown) {
    // 18 kHz at rate 1.5 would be 27 kHz, above half the sample rate: it must vanish, not come
    // back as a 17.1 kHz alias.
    const auto input = media::test::sine(18000.0, kRate, 20000, 10000.0);
    media::RateChanger changer(1, 1.5);
    const auto out = runThrough(changer, input, 2048);
    double energy = 0;
    for (std::size_t i = 500; i + 500 < out.size(); ++i) energy += out[i] * out[i];
    const double rms = std::sqrt(energy / static_cast<double>(out.size() - 1000));
    EXPECT_LT(rms, 10000.0 / std::sqrt(2.0) * 0.01);  // at least 40 dB down
}

TEST(RateChanger, ClearStartsOverAndRatesAreClamped) {
    media::RateChanger changer(1, 100.0);
    EXPECT_EQ(changer.rate(), media::RateChanger::kMaxRate);
    EXPECT_EQ(media::RateChanger(1, 0.0).rate(), media::RateChanger::kMinRate);
    const auto input = media::test::sine(440.0, kRate, 4000);
    changer.put(input);
    changer.clear();
    changer.flush();
    std::vector<float> out(100);
    EXPECT_EQ(changer.receive(out), 0u);
}

}  // namespace
