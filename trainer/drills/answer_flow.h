// The answer entry points the Win32 side calls, one per kind of answer. Each grades the answer
// against the current question (answer_grading.h) and runs what follows: "Correct!" or "WRONG!",
// today's counters, the spoken comment, the marks of found notes, the pauses, the test's score
// step, and the next question (with auto-start, or while the test runs) or the end of the question.
//
// Every entry point is safe to call in any state: with no question asked, a question of another
// drill, an answered question, a panel up, or arguments out of range it does nothing and returns
// false. `question` names the question the answer was meant for (answeringQuestion() when the
// answer began); 0 means the current one. An answer for an older question is refused.
#pragma once

#include <cstdint>

#include "trainer/drills/answer_ports.h"

namespace trainer::drills {

// The question answers are graded against now (0: none).
std::uint32_t answeringQuestion(const DrillEngine& engine);

// Melody: a note (internal number, MIDI - 35) from the piano or guitar right button, Enter, MIDI
// input, the name buttons or the staff. True when the note was graded.
bool answerMelodyNote(AnswerContext& context, int internalNote, std::uint32_t question = 0);

// Intervals by note (MIDI): melodic intervals take the second note, harmonic ones either note.
bool answerIntervalNote(AnswerContext& context, int midi, std::uint32_t question = 0);

// Intervals by name (semitones 1..12): the right button on a name, or keys 2..8.
bool answerIntervalName(AnswerContext& context, int semitones, std::uint32_t question = 0);

// Chords by note (MIDI) and by name (library index 0..29).
bool answerChordNote(AnswerContext& context, int midi, std::uint32_t question = 0);
bool answerChordName(AnswerContext& context, int chordIndex, std::uint32_t question = 0);

// The left button on an interval or chord name: remembered for Enter.
void chooseName(DrillEngine& engine, int item);
// Enter with Name input in the intervals or chords drill: the name last chosen. After a right
// answer (and, in the test, after any answer) a new question follows 800 ms later whether or not
// auto-start is on.
bool answerChosenName(AnswerContext& context, std::uint32_t question = 0);

// Written rhythm: a right click on a unit answers the next beat. A right unit is drawn and the
// beat advances; a wrong one gets "WRONG!" at once.
bool answerRhythmUnit(AnswerContext& context, int unit, std::uint32_t question = 0);
// The release of that click: when every beat has been written right, "Correct!" and what follows.
bool rhythmUnitReleased(AnswerContext& context, std::uint32_t question = 0);

// Tapped rhythm: the tap evaluator's verdict. A wrong one asks for a new pass of taps (the clock's
// startedFlag); in the test the first wrong answer of a pair replays the same pattern.
bool rhythmTapsJudged(AnswerContext& context, bool right, std::uint32_t question = 0);

}  // namespace trainer::drills
