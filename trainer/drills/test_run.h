// The test ("T E S T"): it finds a level for every drill, part by part, and keeps them as the
// "'Last test' levels". The level rule is a pure function; the rest runs over AnswerContext.
//
// With the PC speaker the harmonic-interval and chord parts are not played (the speaker sounds one
// note at a time): the test ends after the melodic intervals, chords get level 3 (where their part
// would have started) and harmonic intervals keep the last-test level they had.
#pragma once

#include <cstdint>
#include <optional>

#include "trainer/drills/answer_ports.h"
#include "trainer/drills/answer_state.h"

namespace trainer::drills {

struct TestLevelStep {
    std::uint16_t level;  // the running level after the answer, or the part's result when finished
    std::uint16_t run;    // wrong rhythm answers in a row not yet counted
    bool partFinished;
    bool operator==(const TestLevelStep&) const = default;
};

// One answer of the test at running level `level`:
//   right: levels 1..3 go one harder and the part goes on; 0, 4 and 5 (and 6) finish it there;
//   wrong: 3 and 4 go one easier and the part goes on; 0, 1, 2 and 5 finish one easier (at most 6);
//   in the rhythm part only every second wrong answer in a row counts; a right answer, and every
//   answer of another part, clears the run.
TestLevelStep testLevelStep(std::uint16_t level, bool right, TestPart part, std::uint16_t run);

// The part after `part`; nothing when the test ends. Harmonic intervals and chords need MIDI output.
std::optional<TestPart> nextTestPart(TestPart part, bool midiOutput);

// The drill and interval kind of a part.
DrillType testPartDrill(TestPart part);
IntervalKind testPartKind(TestPart part);

bool testRunning(const DrillEngine& engine);

// Starts the test: every level 3, the input modes of the test (melody Guitar when the guitar is
// preferred or was the melody's input, else Piano; rhythm Drum; intervals and chords Name; the
// old ones are kept), the beat clock stopped, the blink, and the melody part's first question.
// Nothing while it runs already or while a panel is up.
void startTest(AnswerContext& context);

// The test button while the test runs: menus, input modes and levels as before, no blink, a redraw
// and a new question. Nothing when no test runs.
void stopTest(AnswerContext& context);

// The test button.
void toggleTest(AnswerContext& context);

// The score step after an evaluated answer of the current drill. Returns true when the answer
// finished the test's current part (its result is then stored). Nothing (false) outside the test,
// or for an answer of another drill than the part's.
bool testScoreStep(AnswerContext& context, bool right);

// After a finished part: pause 700 ms, then the next part's drill at level 3 (redrawn, the arrow
// cursor after the melody part) and its first question, or the end of the test (results kept,
// "'Last test' levels" chosen, settings marked changed, input modes restored, score panel).
void moveToNextTestPart(AnswerContext& context);

}  // namespace trainer::drills
