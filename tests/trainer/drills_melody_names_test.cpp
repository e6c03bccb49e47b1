// The melody's name pipes answer the note of their name in the octave of the question, for every
// level key: each note of a melody asked with Name input is graded right on its own pipe and wrong
// on another, and a custom melody that spans several octaves is answerable pipe by pipe.
#include <gtest/gtest.h>

#include "tests/trainer/drills_answers_fakes.h"
#include "trainer/drills/melody_names.h"

using namespace trainer;
using namespace trainer::drills;
using namespace answers_test;

namespace {

constexpr int kLevel = 3;

struct NameRig : AnswerRig {
    explicit NameRig(int key) {
        state.levels[kSlotMelody] = kLevel;
        state.config.melodyKey[kLevel] = static_cast<std::uint16_t>(key);
        state.config.melodyNoteCount[kLevel] = 6;
        state.config.melodyScale[kLevel] = 0;
        state.config.autoStart = 0;
        state.config.setModeOf(DrillType::Melody, InputMode::Name);
    }
    // The pipe named after a note: pipe 0 is the key's pitch class (C for a random key).
    static int pipeOf(int key, int midi) {
        const int first = key >= 1 && key <= 12 ? key - 1 : 0;
        return ((midi - first) % 12 + 12) % 12;
    }
    // A right press on a pipe, as the name buttons make it.
    bool pressPipe(int key, int pipe) {
        return answerMelodyNote(context, melodyNameNote(key, pipe, expectedMelodyNote(engine)) - 35);
    }
};

class EveryKey : public ::testing::TestWithParam<int> {};

TEST_P(EveryKey, EachNoteOfANameMelodyIsRightOnItsOwnPipeOnly) {
    const int key = GetParam();
    NameRig r(key);
    for (int question = 0; question < 4; ++question) {
        ASSERT_TRUE(r.ask());
        const std::vector<int> notes = r.engine.melodyNotes;
        ASSERT_FALSE(notes.empty());
        for (std::size_t p = 0; p < notes.size(); ++p) {
            const int midi = notes[p] + 35;
            const int pipe = NameRig::pipeOf(key, midi);
            // Before any answer a left press sounds the pipes in the generator's octave.
            EXPECT_EQ(midi, melodyNameNote(key, pipe, std::nullopt)) << "key " << key << " note " << p;
            const auto wrongBefore = r.today().wrong[kSlotMelody];
            ASSERT_TRUE(r.pressPipe(key, (pipe + 5) % 12));
            EXPECT_EQ(wrongBefore + 1, r.today().wrong[kSlotMelody]) << "another pipe is wrong";
            const auto rightBefore = r.today().correct[kSlotMelody];
            ASSERT_TRUE(r.pressPipe(key, pipe));
            EXPECT_EQ(rightBefore + 1, r.today().correct[kSlotMelody])
                << "key " << key << " note " << p << " midi " << midi;
        }
        EXPECT_TRUE(r.progress().complete);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryKey, ::testing::Range(0, 13));

TEST(MelodyNames, ACustomMelodyOverSeveralOctavesIsAnsweredPipeByPipe) {
    NameRig r(3);  // pipes from D
    r.state.config.melodySource = 3;
    r.state.melodies = {MelodyRecord{kLevel, {40, 62, 79, 50}, "wide"}};
    r.state.customMelodySelected = 0;
    ASSERT_TRUE(r.ask());
    ASSERT_EQ(4u, r.engine.melodyNotes.size());
    for (int midi : {40, 62, 79, 50}) {
        ASSERT_TRUE(r.pressPipe(3, NameRig::pipeOf(3, midi)));
        EXPECT_EQ(0, r.today().wrong[kSlotMelody]) << "midi " << midi;
    }
    EXPECT_EQ(4, r.today().correct[kSlotMelody]);
}

TEST(MelodyNames, PipesStandForOneOctaveFromTheKey) {
    // Without a question: E and lower keys one octave up, so C to E start at C4 to E4.
    const std::pair<int, int> firstPipe[] = {{0, 60}, {1, 60}, {5, 64}, {6, 53}, {12, 59}};
    for (auto [key, midi] : firstPipe) {
        EXPECT_EQ(midi, melodyNameNote(key, 0, std::nullopt)) << "key " << key;
        EXPECT_EQ(midi + 11, melodyNameNote(key, 11, std::nullopt)) << "key " << key;
    }
    // With an expected note, the octave that holds it.
    EXPECT_EQ(41, melodyNameNote(6, 0, 46));  // F2..E3 holds A#2
    EXPECT_EQ(52, melodyNameNote(6, 11, 46));
}

}  // namespace
