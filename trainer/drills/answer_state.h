// What the answer side of the drill engine keeps: today's score, the progress of the answer to the
// current question (and which question that is), the name last chosen with the left button, and
// the test. It lives in DrillEngine; newQuestion starts every question's progress afresh.
#pragma once

#include <array>
#include <cstdint>

#include "trainer/model/trainer_types.h"

namespace trainer::drills {

// Score rows and test parts share one order: melody, rhythm, melodic intervals, harmonic
// intervals, chords (the order of the last-test levels).
inline constexpr int kScoreSlots = 5;
enum class TestPart : std::uint16_t { Melody = 0, Rhythm = 1, MelodicIntervals = 2, HarmonicIntervals = 3, Chords = 4 };

// Today's counters. They saturate at 65,535 instead of wrapping to zero.
struct TodayScore {
    std::array<std::uint16_t, kScoreSlots> correct{};
    std::array<std::uint16_t, kScoreSlots> wrong{};
};
inline void countUp(std::uint16_t& counter) {
    if (counter < 0xFFFF) ++counter;
}

// The answer to one question. `id` names the question: a late answer meant for an earlier question
// (one captured before a new question was asked) names another id and is refused.
struct AnswerProgress {
    std::uint32_t id = 0;  // 0: no question has been asked yet
    bool asked = false;    // the question was made and played (not refused)
    DrillType drill = DrillType::Melody;
    bool harmonic = false;             // intervals: the kind asked
    bool complete = false;             // answered completely: nothing more is graded
    std::uint16_t answerPosition = 0;  // melody notes found so far
    std::uint8_t foundMask = 0;        // harmonic intervals and chords: bit k = note k found
    std::uint16_t foundCount = 0;      // the order in which they were found (answer-line slot)
    std::uint16_t rhythmBeat = 0;      // written rhythm: the next beat to write
    bool rhythmWritten = false;        // every beat written right; "Correct!" comes at the release
};

struct TestState {
    bool running = false;
    TestPart part = TestPart::Melody;
    std::uint16_t level = kDefaultLevel;  // the part's running level
    std::uint16_t wrongRhythmRun = 0;     // wrong rhythm answers in a row, not yet counted
    std::array<std::uint16_t, kScoreSlots> results{kDefaultLevel, kDefaultLevel, kDefaultLevel, kDefaultLevel,
                                                   kDefaultLevel};
    bool harmonicRun = false;  // the harmonic-interval part was played (MIDI output)
    // Taken at the start and given back when the test ends or is stopped.
    std::array<std::uint16_t, kDrillCount> savedModes{};
    std::array<std::uint16_t, kScoreSlots> savedLevels{};
    bool savedMelodicKind = false;  // the interval kind chosen before the test
};

inline constexpr int kNoName = -1;

struct AnswerState {
    TodayScore today;
    AnswerProgress question;
    std::uint32_t lastId = 0;
    // The interval (semitones) or chord (library index) last chosen with the left button, which
    // Enter evaluates with Name input; kNoName after a new question.
    int chosenName = kNoName;
    TestState test;
};

// A question is being made: everything answered so far belongs to the previous one.
inline void beginQuestion(AnswerState& answers) {
    answers.question = AnswerProgress{};
    answers.question.id = ++answers.lastId;
    if (answers.question.id == 0) answers.question.id = answers.lastId = 1;  // never "no question"
    answers.chosenName = kNoName;
}

// The question was made and played: answers may now be graded against it.
inline void questionAsked(AnswerState& answers, DrillType drill, bool harmonic) {
    answers.question.asked = true;
    answers.question.drill = drill;
    answers.question.harmonic = harmonic;
}

}  // namespace trainer::drills
