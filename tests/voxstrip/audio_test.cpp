// The audio work: the centre remover on a synthetic stereo song, key changes measured on sines,
// the beat finder (and a song without a beat), the mix at block boundaries, and MP3 encoding.
#include "voxstrip/centre_remover.h"
#include "voxstrip/key_tempo.h"
#include "voxstrip/mp3_encoder.h"
#include "voxstrip/song_files.h"
#include "voxstrip/track_mixer.h"

#include "media/mp3_decoder.h"
#include "media/wav_writer.h"
#include "tests/media/signal_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace voxstrip {
namespace {

using media::PcmAudio;

constexpr std::uint32_t kRate = 44100;

// Left and right from two mono sources.
PcmAudio stereo(const std::vector<float>& left, const std::vector<float>& right) {
    // The loop runs over the left source alone, so the right one must be at least as long. Sums
    // have to stay within 16 bits before the cast; the loudest mix built below peaks at no more
    // than 6000 + 3000 + 5000 + 5000 = 19000.
    PcmAudio a{kRate, 2, {}};
    for (std::size_t i = 0; i < left.size(); ++i) {
        a.samples.push_back(static_cast<std::int16_t>(std::lround(left[i])));
        a.samples.push_back(static_cast<std::int16_t>(std::lround(right[i])));
    }
    return a;
}

// The first source is taken by value and serves as the result, so the caller's vector is
// unchanged. The second must not be shorter than the first.
std::vector<float> add(std::vector<float> a, const std::vector<float>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

// How much of `reference` is in one channel of the sound, as its amplitude relative to the
// reference's (projection over the middle of the sound).
double share(const PcmAudio& audio, int channel, const std::vector<float>& reference) {
    double dot = 0, energy = 0;
    // The first and last 4096 frames are left out so that edge effects don't count. Writing the
    // bound as a sum avoids unsigned underflow for a short reference, but one of 8192 samples or
    // fewer leaves the energy at zero, and the result is then not a number.
    for (std::size_t i = 4096; i + 4096 < reference.size(); ++i) {
        dot += audio.samples[i * 2 + static_cast<std::size_t>(channel)] * static_cast<double>(reference[i]);
        energy += static_cast<double>(reference[i]) * reference[i];
    }
    // If the channel holds k times the reference plus unrelated tones, the dot product is close to
    // k times the energy, so this gives k: 1 for untouched, 0 for gone.
    return dot / energy;
}

// Every source has its own frequencies, so over nearly two seconds their projections hardly
// disturb one another and each can be measured separately in the mix.
TEST(CentreRemover, TheCentredVoiceGoesAndTheSidesStay) {
    const std::size_t frames = kRate * 2;
    const auto voice = add(media::test::sine(330, kRate, frames, 6000), media::test::sine(660, kRate, frames, 3000));
    const auto guitar = media::test::sine(1234, kRate, frames, 5000);  // hard left
    const auto organ = media::test::sine(523, kRate, frames, 5000);    // hard right
    const auto bass = media::test::sine(55, kRate, frames, 5000);      // centred, below the voice band
    const PcmAudio song = stereo(add(add(voice, guitar), bass), add(add(voice, organ), bass));
    const auto backing = removeCentre(song);
    ASSERT_TRUE(backing);
    ASSERT_EQ(backing->samples.size(), song.samples.size());
    // A limit of 0.02 means the voice must drop by about 34 dB in each channel.
    EXPECT_LT(std::abs(share(*backing, 0, voice)), 0.02);
    EXPECT_LT(std::abs(share(*backing, 1, voice)), 0.02);
    EXPECT_NEAR(share(*backing, 0, guitar), 1.0, 0.02);
    EXPECT_NEAR(share(*backing, 1, organ), 1.0, 0.02);
    EXPECT_LT(std::abs(share(*backing, 1, guitar)), 0.02);  // the left stays on the left
    // The bass is just as centred as the voice, so this fails if everything common to both
    // channels is removed regardless of frequency. Its tolerance is wider than that of the side
    // instruments.
    EXPECT_NEAR(share(*backing, 0, bass), 1.0, 0.05);
}

TEST(CentreRemover, ShortSongsKeepTheirLengthAndMonoIsUntouched) {
    // The lengths include an empty song and a single frame. Both channels are identical, so the
    // content may vanish and only the length is checked.
    for (std::size_t frames : {0u, 1u, 511u, 2048u, 5000u}) {
        const auto tone = media::test::sine(440, kRate, frames, 1000);
        const auto backing = removeCentre(stereo(tone, tone));
        ASSERT_TRUE(backing);
        EXPECT_EQ(backing->frames(), frames);
    }
    const PcmAudio mono = media::test::sineAudio(440, kRate, 1000);
    // Compared sample for sample, so even a rounding difference from needless processing would
    // fail.
    EXPECT_EQ(removeCentre(mono)->samples, mono.samples);
}

TEST(CentreRemover, StopsWhenCancelled) {
    // The flag is already set before the call, so the result must be empty rather than a partly
    // processed song.
    std::atomic<bool> cancel{true};
    const auto tone = media::test::sine(440, kRate, kRate, 1000);
    EXPECT_FALSE(removeCentre(stereo(tone, tone), JobControl{&cancel, nullptr}));
}

TEST(KeyTempo, KeyChangesAreInTuneOnSines) {
    for (int semitones : {-12, -5, -1, 1, 3, 7, 12}) {
        SCOPED_TRACE(semitones);
        const PcmAudio tone = media::test::sineAudio(440, kRate, kRate * 4, 2);
        KeyTempoChange change;
        change.semitones = semitones;
        const auto out = changeKeyTempo(tone, change).audio;
        ASSERT_TRUE(out);
        // Changing the key must not change the duration: 1 % of four seconds is 1764 frames.
        EXPECT_NEAR(static_cast<double>(out->frames()), static_cast<double>(tone.frames()),
                    0.01 * static_cast<double>(tone.frames()));
        // Twelve semitones double the frequency, so +12 expects 880 Hz, -12 expects 220 Hz and +7
        // about 659.3 Hz.
        const double expected = 440.0 * std::pow(2.0, semitones / 12.0);
        const double measured = media::test::measuredFrequency<std::int16_t>(out->samples, 2, kRate, 8000);
        // One cent is a hundredth of a semitone, roughly 0.25 Hz at 440 Hz.
        EXPECT_NEAR(media::test::cents(measured, expected), 0.0, 1.0);
    }
}

PcmAudio clicks(double bpm, double seconds) {
    PcmAudio a{kRate, 2, std::vector<std::int16_t>(static_cast<std::size_t>(kRate * seconds) * 2, 0)};
    // The spacing is kept as a fraction and truncated only when indexing, so rounding does not
    // build up over the song. At 120 BPM it is 22050 frames.
    const double every = 60.0 / bpm * kRate;
    // A click is written only if all its 2000 frames fit, which keeps the indexing inside the
    // buffer.
    for (double at = 0; at + 2000 < static_cast<double>(a.frames()); at += every)
        for (std::size_t i = 0; i < 2000; ++i) {
            // A tone of about 2.1 kHz whose level falls to 1/e every 300 frames; after 2000 frames
            // it is down to about 25 of 20000, so it ends without a second audible edge.
            const auto v = static_cast<std::int16_t>(20000 * std::sin(static_cast<double>(i) * 0.3) *
                                                     std::exp(-static_cast<double>(i) / 300.0));
            a.samples[(static_cast<std::size_t>(at) + i) * 2] = a.samples[(static_cast<std::size_t>(at) + i) * 2 + 1] =
                v;
        }
    return a;
}

TEST(KeyTempo, TheBeatIsFoundAndATempoFollowsIt) {
    const PcmAudio song = clicks(120, 20);
    const double bpm = detectBpm(song);
    EXPECT_NEAR(bpm, 120.0, 2.0);
    KeyTempoChange change;
    change.knownBpm = 120.0;
    change.targetBpm = 180.0;  // 150 %: two thirds of the length
    const auto faster = changeKeyTempo(song, change).audio;
    ASSERT_TRUE(faster);
    EXPECT_NEAR(static_cast<double>(faster->frames()) / static_cast<double>(song.frames()), 2.0 / 3.0, 0.01);
}

TEST(KeyTempo, NoBeatFoundMeansNoTempoChangeAndNoDivisionByZero) {
    // The vector counts samples of both channels, so this is two seconds of silence.
    const PcmAudio silence{kRate, 2, std::vector<std::int16_t>(kRate * 4, 0)};
    EXPECT_EQ(detectBpm(silence), 0.0);
    EXPECT_EQ(detectBpm(PcmAudio{}), 0.0);
    KeyTempoChange change;
    change.detectBpm = true;
    change.targetBpm = 150.0;
    const StretchOutcome outcome = changeKeyTempo(silence, change);
    // Zero is the value for "no beat found". The requested 150 BPM then has nothing to be relative
    // to, and the audio must still come back at its old length.
    EXPECT_EQ(outcome.songBpm, 0.0);
    ASSERT_TRUE(outcome.audio);
    EXPECT_EQ(outcome.audio->frames(), silence.frames());
    EXPECT_EQ(tempoChangePercent(change, 0.0), 0.0);
    // From 100 to 150 BPM is 150 / 100 - 1, or 50 % faster.
    EXPECT_DOUBLE_EQ(tempoChangePercent(change, 100.0), 50.0);
}

TEST(KeyTempo, ArgumentsAreReadAsTheCommandLineWritesThem) {
    EXPECT_EQ(bpmArgument(120 * 1.5), "-bpm=180.000000");
    EXPECT_EQ(pitchArgument(-3), "-pitch=-3");
    std::string error;
    // The program name comes first, then input and output, then options. A bare -bpm asks for
    // detection while -bpm=180 sets the target, and the two must be able to stand together.
    const std::vector<std::string> args{"soundstretch",    "in.wav",         "out.wav",
                                        pitchArgument(-3), bpmArgument(180), "-bpm"};
    const auto job = parseStretchArguments(args, error);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->input, "in.wav");
    EXPECT_EQ(job->change.semitones, -3);
    EXPECT_DOUBLE_EQ(job->change.targetBpm, 180.0);
    EXPECT_TRUE(job->change.detectBpm);
    // In turn: no output file, a value that is not a number, and an unknown option.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"soundstretch", "in.wav"},
                                                {"soundstretch", "a", "b", "-pitch=x"},
                                                {"soundstretch", "a", "b", "-speed=2"}})
        EXPECT_FALSE(parseStretchArguments(bad, error)) << bad.back();
}

class MixFiles : public ::testing::Test {
protected:
    // Each test its own folder: ctest runs the cases side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("voxstrip_mix_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path wav(const char* name, std::vector<std::int16_t> samples, std::uint16_t channels = 2,
                              std::uint32_t rate = kRate) {
        const auto path = folder / name;
        EXPECT_TRUE(writeWavFile(path, PcmAudio{rate, channels, std::move(samples)}));
        return path;
    }
    // A value-returning helper cannot use ASSERT, so a failed read is recorded and the test goes
    // on with whatever audio came back.
    PcmAudio read(const std::filesystem::path& path) {
        auto r = readWavFile(path);
        EXPECT_TRUE(r.ok) << r.error;
        return r.audio;
    }
};

// The remainder keeps the sign of its left operand, so rising and falling ramps both stay within
// 16 bits. Neighbouring samples differ, which makes a shift at a block boundary visible.
std::vector<std::int16_t> ramp(std::size_t count, int start, int step) {
    std::vector<std::int16_t> v(count);
    for (std::size_t i = 0; i < count; ++i)
        v[i] = static_cast<std::int16_t>((start + static_cast<int>(i) * step) % 30000);
    return v;
}

TEST_F(MixFiles, HalvesOverTheCommonLengthAndKeepsTheLongerTail) {
    // Lengths around the 100,000-byte block (50,000 samples): both shorter, either longer, equal.
    for (auto [na, nb] : {std::pair<std::size_t, std::size_t>{49998, 50000},
                          {50000, 50002},
                          {150004, 60000},
                          {60000, 150004},
                          {100000, 100000},
                          {2, 0}}) {
        SCOPED_TRACE(std::to_string(na) + " " + std::to_string(nb));
        const auto a = ramp(na, 7, 3), b = ramp(nb, -9, -5);
        const auto out = folder / "out.wav";
        ASSERT_EQ(combineTracks(wav("a.wav", a), wav("b.wav", b), out, folder / "scratch.wav"), MixResult::Ok);
        const PcmAudio mix = read(out);
        ASSERT_EQ(mix.samples.size(), std::max(na, nb));  // a longer take is not cut
        for (std::size_t i = 0; i < mix.samples.size(); ++i) {
            // Each track is halved before adding, so sample 0 is 7 / 2 + -9 / 2 = 3 - 4 = -1. Past
            // the shorter track the longer one continues at full level, not halved.
            const int expected = i < std::min(na, nb) ? a[i] / 2 + b[i] / 2 : (i < na ? a[i] : b[i]);
            ASSERT_EQ(mix.samples[i], expected) << "sample " << i;
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "scratch.wav"));
    }
}

TEST_F(MixFiles, FullScaleNeverWrapsAround) {
    const auto out = folder / "out.wav";
    // The pairs cover both maxima, both minima, opposite extremes and the rounding of -1. The
    // first gives 16383 + 16383 = 32766, where a 16-bit sum of the unhalved samples would
    // overflow.
    ASSERT_EQ(combineTracks(wav("a.wav", {32767, -32768, 32767, -1}), wav("b.wav", {32767, -32768, -32768, -1}), out,
                            folder / "s.wav"),
              MixResult::Ok);
    EXPECT_EQ(read(out).samples, (std::vector<std::int16_t>{32766, -32768, -1, 0}));  // halved toward zero
}

TEST_F(MixFiles, RefusesWhatItCannotMixAndLeavesTheOutputAlone) {
    // The output exists beforehand with known samples, so a refusal that had already truncated or
    // overwritten it would show in the last check.
    const auto out = wav("out.wav", {1, 2, 3, 4});
    const auto before = read(out).samples;
    EXPECT_EQ(combineTracks(wav("a.wav", {1, 2}), wav("b.wav", {1, 2}, 2, 22050), out, folder / "s.wav"),
              MixResult::FormatsDiffer);
    EXPECT_EQ(combineTracks(wav("a.wav", {1, 2}), folder / "missing.wav", out, folder / "s.wav"),
              MixResult::CannotOpen);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. It is longer than a plain 44-byte WAV header, so its length alone does not give it
    // away.
    std::ofstream(folder / "text.wav") << "not a wave file at all, just words that go on for a while";
    EXPECT_EQ(combineTracks(folder / "text.wav", wav("b.wav", {1, 2}), out, folder / "s.wav"), MixResult::CannotOpen);
    EXPECT_EQ(read(out).samples, before);
}

TEST(Mp3Encoder, EncodesWhatTheDecoderReadsBack) {
    const PcmAudio tone = media::test::sineAudio(440, kRate, kRate * 2, 2);
    const auto mp3 = encodeMp3(tone);
    ASSERT_TRUE(mp3);
    const auto decoded = media::decodeMp3(*mp3);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.audio.channels, 2);
    EXPECT_EQ(decoded.audio.sampleRate, kRate);
    // The information frame gives the exact length: no encoder delay or padding left over.
    EXPECT_NEAR(static_cast<double>(decoded.audio.frames()), static_cast<double>(tone.frames()), 1152.0);
    // MP3 is lossy, so the pitch is compared instead of the samples.
    EXPECT_NEAR(media::test::measuredFrequency<std::int16_t>(decoded.audio.samples, 2, kRate, 4000), 440.0, 0.5);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(encodeMp3(tone, JobControl{&cancel, nullptr}));
}

}  // namespace
}  // namespace voxstrip
