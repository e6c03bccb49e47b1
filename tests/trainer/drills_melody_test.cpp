// The melody generator's walk over many seeds, the custom pick, level 0's free rhythm and the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/melody.h"

using namespace trainer;
using namespace trainer::drills;
using drills_test::RecordingSound;
using drills_test::ScriptedRandom;
using drills_test::SoundEvent;

namespace {

// Runs the melody generator, the custom pick, the free rhythm and the player, either over many
// seeds to check rules or with scripted draws to check exact notes. A MelodyMemory passed from
// call to call is what keeps a melody from opening or being picked the same way twice, so tests of
// repeats share one. Note numbers differ by stage: the custom pick turns MIDI 60 into 24, while
// playMelody sounds 25 as MIDI 60. Recorded sound events stand in for real output.
struct WalkCase {
    const char* what;
    int level, key;
    std::uint16_t classes;
    int count;
    InputMode mode;
    int voiceLowest;
};

class MelodyWalk : public ::testing::TestWithParam<WalkCase> {};

// Every note is a candidate within the bounds, no run goes on for more than five steps one way,
// and with a fixed tonic no two melodies in a row start on the same pitch class.
TEST_P(MelodyWalk, StaysInItsCandidatesBoundsAndRuns) {
    // The class mask counts semitones above the tonic: 0x0091 has bits 0, 4 and 7 set, so its
    // melodies use three pitch classes.
    const WalkCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        // The unsigned product wraps modulo 2^32. As the multiplier is odd, different seeds still
        // give different starting values.
        common::SeededRandom random(seed * 2654435761u);
        // Memory lives for the five questions of one seed, so each melody can be compared with the
        // one before it; a new seed starts with nothing remembered.
        MelodyMemory memory;
        // No pitch class is -1, so the first question cannot count as a repeat.
        int previousFirstClass = -1;
        for (int question = 0; question < 5; ++question) {
            MelodyRequest r{c.level, c.key, c.classes, c.count, c.mode, c.voiceLowest};
            Melody m = generateMelody(r, random, memory);
            ASSERT_EQ(m.problem, MelodyProblem::None);
            ASSERT_EQ(static_cast<int>(m.notes.size()), c.count);
            int run = 0, direction = 0;
            for (std::size_t i = 0; i < m.notes.size(); ++i) {
                const int n = m.notes[i];
                ASSERT_TRUE(std::binary_search(m.candidates.begin(), m.candidates.end(), n))
                    << c.what << " seed " << seed;
                ASSERT_GE(n, m.low) << c.what << " seed " << seed;
                ASSERT_LE(n, m.high) << c.what << " seed " << seed;
                if (i == 0) continue;
                // Gives 1 for a step up, -1 for a step down and 0 for a repeated note, whatever
                // the size of the step.
                const int d = (n > m.notes[i - 1]) - (n < m.notes[i - 1]);
                // The run counts steps, not notes: 24, 26, 28 ends with a run of 2. A turn or a
                // repeated note puts it back to 1, and the d != 0 test keeps a row of equal notes
                // from growing into a run.
                run = d != 0 && d == direction ? run + 1 : 1;
                direction = d;
                ASSERT_LE(run, 5) << c.what << " seed " << seed;
            }
            // Key 0 below level 4 is left out, because there the tonic is not taken as fixed and
            // classes counted from it would not be comparable between questions.
            if (c.key != 0 || c.level >= 4) {
                const int firstClass = (m.notes[0] - m.tonic) % 12;
                // With a single class every melody has to start on it, so a repeat is demanded
                // only to be absent when there is a choice.
                if (std::popcount(c.classes) > 1) {
                    ASSERT_NE(firstClass, previousFirstClass) << c.what << " seed " << seed;
                }
                previousFirstClass = firstClass;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MelodyWalk,
    ::testing::Values(WalkCase{"chromatic level 0", 0, 0, 0x0FFF, 7, InputMode::Piano, 27},
                      WalkCase{"major level 3 key D", 3, 3, 0x0AB5, 10, InputMode::Notation, 27},
                      WalkCase{"major level 4 key C", 4, 1, 0x0AB5, 10, InputMode::Piano, 27},
                      WalkCase{"pentatonic level 5 guitar key G", 5, 8, 0x0295, 10, InputMode::Guitar, 27},
                      WalkCase{"arpeggio level 6 guitar key B", 6, 12, 0x0091, 10, InputMode::Guitar, 27},
                      WalkCase{"two classes level 2 key A", 2, 10, 0x0081, 10, InputMode::Piano, 27},
                      WalkCase{"name input", 1, 0, 0x0FFF, 10, InputMode::Name, 27},
                      WalkCase{"microphone bass", 3, 5, 0x0AB5, 10, InputMode::Microphone, 2},
                      WalkCase{"microphone soprano key B", 0, 12, 0x0AB5, 10, InputMode::Microphone, 27},
                      WalkCase{"rhythm line of 28", 0, 0, 0x0FFF, 28, InputMode::Piano, 27}),
    [](const ::testing::TestParamInfo<WalkCase>& param) { return "case" + std::to_string(param.index); });

TEST(MelodyGenerator, NothingToDrawFromGivesNoMelody) {
    ScriptedRandom random;
    MelodyMemory memory;
    // An empty mask and a single class are told apart by the problem they report. One class is
    // refused here because four notes are asked for.
    EXPECT_EQ(generateMelody({3, 0, 0, 4, InputMode::Piano, 27}, random, memory).problem, MelodyProblem::NoPitchClass);
    EXPECT_EQ(generateMelody({3, 0, 0x0001, 4, InputMode::Piano, 27}, random, memory).problem,
              MelodyProblem::SingleClass);
    // A single class can still give a melody of one note.
    Melody one = generateMelody({3, 1, 0x0001, 1, InputMode::Piano, 27}, random, memory);
    // Checked before the notes are compared, as they mean something only when no problem is
    // reported.
    ASSERT_EQ(one.problem, MelodyProblem::None);
    EXPECT_EQ(one.notes, std::vector<int>{24});
}

TEST(MelodyGenerator, FirstNoteOfTheCandidateOctaveAndNeighbourOnRepeat) {
    // Key C at level 4: classes {0, 4, 7}; draws: class index 1 (E) twice.
    MelodyMemory memory;
    ScriptedRandom first({1, 0});
    Melody a = generateMelody({4, 1, 0x0091, 1, InputMode::Piano, 27}, first, memory);
    // base A = 0 -> 12: bounds 24..35; E = 4 + 24 = 28.
    EXPECT_EQ(a.low, 24);
    EXPECT_EQ(a.high, 35);
    EXPECT_EQ(a.notes, std::vector<int>{28});
    // The script repeats the same draws, but memory still holds the first melody's start on E. The
    // repeated class is therefore swapped for its neighbour in the mask, so dropping the shared
    // memory would give 28 again.
    ScriptedRandom second({1, 0});
    Melody b = generateMelody({4, 1, 0x0091, 1, InputMode::Piano, 27}, second, memory);
    EXPECT_EQ(b.notes, std::vector<int>{24});  // the class before E: C
}

TEST(CustomMelodies, OnlyTheLevelsRecordsAndNotTheSameTwice) {
    std::vector<MelodyRecord> library = {{2, {60, 62}, "a"}, {3, {64}, "b"}, {2, {67, 69, 71}, "c"}};
    MelodyMemory memory;
    // Every draw is 0, so the second pick can differ from the first only because memory rules out
    // the record just used.
    ScriptedRandom random({0, 0, 0});
    auto first = pickCustomMelody(library, 2, 2, 0, random, memory);
    auto second = pickCustomMelody(library, 2, 2, 0, random, memory);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, (std::vector<int>{24, 26}));
    EXPECT_EQ(*second, (std::vector<int>{31, 33, 35}));
    // Source 3 takes a fixed record, counted among those of level 2: index 1 is the record "c",
    // not the level 3 record at that place in the library.
    EXPECT_EQ(*pickCustomMelody(library, 2, 3, 1, random, memory), (std::vector<int>{31, 33, 35}));
    EXPECT_EQ(*pickCustomMelody(library, 2, 3, 9, random, memory), (std::vector<int>{24, 26}));  // past the end
    // No record has level 5, so the result is an empty optional that must not be dereferenced.
    EXPECT_FALSE(pickCustomMelody(library, 5, 2, 0, random, memory));
}

TEST(FreeRhythm, NeverMoreThanThreeSilentStepsAndAlwaysStartsWithANote) {
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        common::SeededRandom random(seed);
        const std::string steps = freeRhythmSteps(random);
        ASSERT_EQ(steps.size(), 80u);
        ASSERT_TRUE(steps[0] == 'l' || steps[0] == 's');
        int silent = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const char c = steps[i];
            ASSERT_NE(std::string("lsop").find(c), std::string::npos);
            // Both 'o' and 'p' count as silent steps, and an onset, 'l' or 's', sets the count
            // back to 0.
            silent = (c == 'o' || c == 'p') ? silent + 1 : 0;
            ASSERT_LE(silent, 3) << "seed " << seed;
            // An onset followed by an onset is short; silence before an onset releases.
            if (i + 1 < steps.size() && (steps[i + 1] == 'l' || steps[i + 1] == 's')) {
                // That leaves 's' or 'p' as the step before an onset: "lops" is allowed, "los" is
                // not. The last step has no follower and is not tested.
                ASSERT_NE(c, 'l');
                ASSERT_NE(c, 'o');
            }
        }
    }
}

TEST(MelodyPlayer, OneNoteLastsTheLevelsDuration) {
    RecordingSound sound;
    ScriptedRandom random;
    playMelody({25}, {3, 4, 500}, sound, random);
    ASSERT_EQ(sound.events.size(), 3u);
    EXPECT_EQ(sound.events[0].kind, SoundEvent::On);
    // 0x93 is a MIDI note-on whose low four bits hold channel number 3, counted from 0.
    EXPECT_EQ(sound.events[0].status, 0x93);
    EXPECT_EQ(sound.events[0].note, 60);
    EXPECT_EQ(sound.events[0].velocity, 94);
    EXPECT_EQ(sound.events[1].ms, 500u);
    EXPECT_EQ(sound.events[2].kind, SoundEvent::Off);
    // The note number stays in currentNote after the release, in the player's numbering and not as
    // MIDI 60.
    EXPECT_EQ(sound.currentNote, 25);
}

TEST(MelodyPlayer, LevelZeroStartsEveryNoteOnceAndReleasesIt) {
    const std::vector<int> notes = {20, 22, 24, 25, 27, 29, 30};
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RecordingSound sound;
        common::SeededRandom random(seed);
        playMelody(notes, {0, 0, 100}, sound, random);
        std::vector<int> started;
        // Goes up on a start and down on a release. An extra release would leave it at -1 and fail
        // at the next start or at the end.
        int held = 0;
        for (const auto& e : sound.events) {
            if (e.kind == SoundEvent::On) {
                ASSERT_EQ(held, 0) << "a note starts while another sounds, seed " << seed;
                started.push_back(e.note - 35);
                ++held;
            } else if (e.kind == SoundEvent::Off) {
                --held;
            } else {
                // Every pause is 150 ms although the call passes 100, so the passed value is not
                // itself the length of a step here.
                ASSERT_EQ(e.ms, 150u);
            }
        }
        EXPECT_EQ(started, notes);
        EXPECT_EQ(held, 0);
    }
}

}  // namespace
