// The outside libraries are linked, initialise, and do real work on a short signal.
#include <mpg123.h>
#include <lame/lame.h>
#include <soundtouch/SoundTouch.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Builds mono 16-bit sine input for both tests. The sample count is rate times seconds, cut to a
// whole number, so 44100 Hz for 0.5 s gives 22050 samples; the peak of 8000 stays well inside a
// short.
std::vector<short> tone(int rate, double seconds, double hz) {
    std::vector<short> pcm(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<short>(8000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return pcm;
}

}  // namespace

TEST(AudioLibs, Mp3EncodedByLameDecodesWithMpg123) {
    const int rate = 44100;
    auto pcm = tone(rate, 0.5, 440.0);

    lame_t enc = lame_init();
    ASSERT_NE(enc, nullptr);
    lame_set_num_channels(enc, 1);
    lame_set_in_samplerate(enc, rate);
    lame_set_mode(enc, MONO);
    ASSERT_EQ(lame_init_params(enc), 0);
    // LAME's worst case is 1.25 bytes per sample plus 7200, so two per sample leaves room: 22050
    // samples give 51300 bytes.
    std::vector<unsigned char> mp3(pcm.size() * 2 + 7200);
    int n = lame_encode_buffer(enc, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                               static_cast<int>(mp3.size()));
    ASSERT_GT(n, 0);
    // The encoder still holds buffered samples, so the flush appends the last frames after the n
    // bytes already written.
    n += lame_encode_flush(enc, mp3.data() + n, static_cast<int>(mp3.size()) - n);
    lame_close(enc);

    ASSERT_EQ(mpg123_init(), MPG123_OK);
    int err = 0;
    mpg123_handle* dec = mpg123_new(nullptr, &err);
    ASSERT_NE(dec, nullptr);
    ASSERT_EQ(mpg123_open_feed(dec), MPG123_OK);
    std::vector<unsigned char> out(1 << 20);
    size_t got = 0;
    int rc = mpg123_decode(dec, mp3.data(), static_cast<size_t>(n), out.data(), out.size(), &got);
    size_t total = got;
    // The first call hands over the whole stream and may stop just to announce the format, with no
    // sound yet. Later calls feed nothing and drain what is queued, until more input is asked for
    // or a call yields no bytes.
    while (rc == MPG123_NEW_FORMAT || rc == MPG123_OK) {
        rc = mpg123_decode(dec, nullptr, 0, out.data() + total, out.size() - total, &got);
        total += got;
        if (got == 0 && rc != MPG123_NEW_FORMAT) break;
    }
    mpg123_delete(dec);
    EXPECT_GT(total, pcm.size());  // 16-bit samples: at least half the frames came back
}

TEST(AudioLibs, SoundTouchHalvesTheLengthAtDoubleTempo) {
    soundtouch::SoundTouch st;
    st.setSampleRate(22050);
    st.setChannels(1);
    st.setTempo(2.0);
    auto pcm = tone(22050, 2.0, 330.0);
    std::vector<float> in(pcm.begin(), pcm.end());
    st.putSamples(in.data(), static_cast<unsigned>(in.size()));
    // Pushes out the samples still inside the processing pipeline; without it the count would fall
    // short.
    st.flush();
    std::vector<float> buf(4096);
    std::size_t total = 0;
    while (unsigned got = st.receiveSamples(buf.data(), static_cast<unsigned>(buf.size()))) total += got;
    // 44100 samples in should give about 22050 out, within 2205 either way, since the stretcher
    // works in blocks.
    const double expected = static_cast<double>(in.size()) / 2.0;
    EXPECT_NEAR(static_cast<double>(total), expected, expected * 0.1);
}
