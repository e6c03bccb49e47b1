// A sung note graded against the question (pitch class, the leniency toward a slightly flat or
// sharp voice) and sung syllables as onsets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "trainer/sound/onset_detector.h"
#include "trainer/sound/pitch_detector.h"
#include "trainer/sound/sung_evaluation.h"

namespace {

using namespace trainer::sound;

// A note as the detector reports it: `offset` samples longer (flat) or shorter (sharp) than its period.
SungNote sung(int note, double offset = 0) {
    return SungNote{note, notePeriods[static_cast<std::size_t>(note)] + offset};
}

constexpr int C = 0, Cs = 1, D = 2, A = 9, As = 10, B = 11;

TEST(Leniency, ForgivesOneSemitoneTowardTheExpectedNoteOnly) {
    struct Case {
        const char* what;
        SungNote sung;
        int expected;
        int counted;
    };
    const Case cases[] = {
        {"exact", sung(33), A, A},
        {"exact, another octave", sung(9), A, A},
        {"a semitone high but flat of it", sung(34, 0.5), A, A},
        {"a semitone high and in tune", sung(34), A, As},
        {"a semitone high and just within the margin", sung(34, 0.05), A, As},
        {"a semitone high and sharp", sung(34, -0.5), A, As},
        {"a semitone low but sharp of it", sung(32, -0.5), A, A},
        {"a semitone low and flat", sung(32, 0.5), A, 8},
        {"a whole tone high, flat", sung(35, 0.5), A, B},
        {"C sung flat for B", sung(24, 0.5), B, B},    // the wrap from C down to B
        {"B sung sharp for C", sung(23, -0.5), C, C},  // and from B up to C
        {"C# sung flat for C", sung(25, 0.5), C, C},
        {"D sung flat for C#", sung(26, 0.5), Cs, Cs},
        {"C sung sharp for C#", sung(24, -0.5), Cs, Cs},
        {"D sung sharp for C#", sung(26, -0.5), Cs, D},
        {"B sung flat for C", sung(23, 0.5), C, B},
        {"C sung sharp for B", sung(24, -0.5), B, C},
        {"D sung flat for C", sung(26, 0.5), C, D},
    };
    for (const Case& c : cases) EXPECT_EQ(c.counted, lenientPitchClass(c.sung, c.expected)) << c.what;
}

TEST(SungAnswer, TheExpectedNoteWhenItsPitchClassWasSung) {
    EXPECT_EQ(69, sungAnswerFor(sung(9), 69));         // A2 for A4: octaves never matter
    EXPECT_EQ(60, sungAnswerFor(sung(23, -0.4), 60));  // a sharp B3 for C4
    EXPECT_EQ(36 + 34, sungAnswerFor(sung(34), 69));   // A#4 for A4: graded as sung
    EXPECT_EQ(36 + 23, sungAnswerFor(sung(23, 0.4), 60));
}

TEST(SungAnswer, AmongChordNotesAnExactPitchClassComesBeforeTheLeniency) {
    const std::vector<int> chord{60, 64, 67};               // C E G
    EXPECT_EQ(64, sungAnswerAmong(sung(4), chord));         // E2 finds E4
    EXPECT_EQ(67, sungAnswerAmong(sung(32, 0.3), chord));   // a flat G#3 counts as G
    EXPECT_EQ(60, sungAnswerAmong(sung(11, -0.3), chord));  // a sharp B2 counts as C
    // F sung sharp: no leniency toward E (that would be flat), and F# is not in the chord.
    EXPECT_EQ(36 + 5, sungAnswerAmong(sung(5, -0.3), chord));
    // E and F both present: E sung flat stays E.
    const std::vector<int> withF{64, 65};
    EXPECT_EQ(64, sungAnswerAmong(sung(28, 0.3), withF));
    EXPECT_EQ(36 + 2, sungAnswerAmong(sung(2), std::vector<int>{}));
}

// ---- onsets ----

// One 128-sample buffer: a vowel (a sine of 220 Hz) at `amplitude` continuing from sample `start`,
// or silence at amplitude 0.
std::vector<std::uint8_t> block(double amplitude, std::size_t start) {
    std::vector<std::uint8_t> out(kOnsetBlock);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(
            128 +
            std::lround(amplitude * std::sin(2 * std::numbers::pi * 220.0 * static_cast<double>(start + i) / 11025.0)));
    return out;
}

// Onsets found over a script of buffers (amplitude per buffer).
std::vector<int> onsetsOver(const std::vector<double>& script, int slider, std::vector<int>* levels = nullptr) {
    OnsetState state;
    std::vector<int> at;
    for (std::size_t b = 0; b < script.size(); ++b) {
        const OnsetResult r = detectOnsets(state, slider, block(script[b], b * kOnsetBlock));
        if (r.onset) at.push_back(static_cast<int>(b));
        if (levels) levels->push_back(r.level);
    }
    return at;
}

TEST(Onsets, ASustainedVowelIsOneOnset) {
    std::vector<double> vowel(3, 0.0);
    vowel.insert(vowel.end(), 40, 100.0);  // half a second of "aaa"
    vowel.insert(vowel.end(), 5, 0.0);
    EXPECT_EQ(std::vector<int>{3}, onsetsOver(vowel, 30));
}

TEST(Onsets, EachSyllableIsOneOnset) {
    std::vector<double> syllables;
    for (int s = 0; s < 4; ++s) {
        syllables.insert(syllables.end(), 6, s % 2 ? 70.0 : 110.0);  // "ta", "da", ...
        syllables.insert(syllables.end(), 4, 0.0);
    }
    EXPECT_EQ((std::vector<int>{0, 10, 20, 30}), onsetsOver(syllables, 30));
}

TEST(Onsets, AVoiceFadingOutDoesNotStartAgainOnItsTail) {
    // Loud, then a long decay: the count drops between the start and stop marks without
    // restarting, until it is quiet.
    std::vector<double> decay{100, 100, 90, 80, 70, 60, 55, 50, 45, 42, 0, 0, 100};
    EXPECT_EQ((std::vector<int>{0, 12}), onsetsOver(decay, 30));
}

TEST(Onsets, NothingBelowTheThresholdAndTheLevelOfTheLoudest) {
    std::vector<int> levels;
    EXPECT_TRUE(onsetsOver({30, 35, 0, 0}, 30, &levels).empty());  // threshold 40
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), levels);
    levels.clear();
    onsetsOver({100}, 30, &levels);
    EXPECT_EQ(100, levels[0]);
}

}  // namespace
