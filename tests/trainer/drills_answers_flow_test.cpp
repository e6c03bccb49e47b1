// The answer flow outside the test: what each kind of answer shows, says, counts and asks next,
// and the answers that must not be graded (no question, an older question, another drill).
#include <gtest/gtest.h>

#include "tests/trainer/drills_answers_fakes.h"

using namespace trainer;
using namespace trainer::drills;
using namespace answers_test;

namespace {

// Plays answers against the drill engine and checks the call log, today's counters and whether a
// question is still pending. Each rig writes level, input mode and auto-start into the shared
// state before the first question is asked, because the question is drawn from those settings. The
// chord rig leaves the asking to its tests, so that they can change more settings first. The tests
// read the right answer from the engine's own question, feed it or a neighbour of it to an answer
// function, and clear the log between steps. A true return means the answer was taken, right or
// wrong; false means it was ignored and left no trace.
struct MelodyRig : AnswerRig {
    MelodyRig(int notes, bool autoStartOn, InputMode mode = InputMode::Piano, int level = 3) {
        state.levels[kSlotMelody] = static_cast<std::uint16_t>(level);
        state.config.melodyNoteCount[static_cast<std::size_t>(level)] = static_cast<std::uint16_t>(notes);
        state.config.melodyKey[static_cast<std::size_t>(level)] = 0;
        state.config.melodyScale[static_cast<std::size_t>(level)] = 0;
        state.config.autoStart = autoStartOn ? 1 : 0;
        state.config.setModeOf(DrillType::Melody, mode);
        EXPECT_TRUE(ask());
    }
    // Returns a copy, so the notes a test holds stay those of the old question after a right
    // answer has made the engine ask the next one.
    std::vector<int> notes() const { return engine.melodyNotes; }
};

TEST(AnswerFlow, RightMelodyCountsEachNoteThenPraisesAndAsksAgainWithAutoStart) {
    MelodyRig r(2, true);
    const auto q = r.notes();
    ASSERT_EQ(2u, q.size());
    // Taken before the first answer, to prove at the end that a different question is being
    // answered.
    const auto first = answeringQuestion(r.engine);
    ASSERT_TRUE(answerMelodyNote(r.context, q[0]));
    // The mark carries the melody note plus 35, so note 25 is marked as 60. The index before it is
    // the position in the melody.
    EXPECT_EQ(concat({{"mark line 0 " + std::to_string(q[0] + 35)}, kCorrectFlash}), r.log);
    EXPECT_EQ(1, r.rig.output.answerCorrect);
    r.log.clear();
    ASSERT_TRUE(answerMelodyNote(r.context, q[1]));
    // Auto-start asks inside the same call, so the log already goes on with the next question.
    // Only the part before it is compared here, and the "ask" is counted separately.
    EXPECT_EQ(concat({{"mark line 1 " + std::to_string(q[1] + 35)}, kCorrectFlash, {"praise", "pause 700"}}),
              untilQuestion(r.log));
    EXPECT_EQ(1u, r.count("ask"));
    // A melody counts each right note, unlike intervals and chords, which count once when
    // complete.
    EXPECT_EQ(2, r.today().correct[kSlotMelody]);
    EXPECT_TRUE(r.state.questionPending);
    EXPECT_NE(first, answeringQuestion(r.engine));
    // The new question starts again at its first note; a position left at 2 would lie past its
    // end.
    EXPECT_EQ(0, r.progress().answerPosition);
}

TEST(AnswerFlow, AfterACompleteMelodyWithoutAutoStartNothingIsGradedUntilANewQuestion) {
    // With one note the first right answer already completes the melody.
    MelodyRig r(1, false);
    const int note = r.notes().front();
    ASSERT_TRUE(answerMelodyNote(r.context, note));
    // One note at level 3: no praise, and no answer-line mark.
    EXPECT_EQ(concat({kCorrectFlash, {"pause 700"}}), r.log);
    EXPECT_FALSE(r.state.questionPending);
    r.log.clear();
    // The very note that was right a moment ago is refused too, which shows that the ended
    // question blocks grading and not the value of the answer.
    EXPECT_FALSE(answerMelodyNote(r.context, note));
    EXPECT_FALSE(answerMelodyNote(r.context, note + 1));
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(1, r.today().correct[kSlotMelody]);
    EXPECT_EQ(0, r.today().wrong[kSlotMelody]);

    ASSERT_TRUE(r.ask());
    // A wrong note is enough to show that grading has resumed: it returns true and is counted.
    EXPECT_TRUE(answerMelodyNote(r.context, r.notes().front() + 1));
    EXPECT_EQ(1, r.today().wrong[kSlotMelody]);
}

TEST(AnswerFlow, WrongMelodyNoteIsReproachedAndTheSameNoteMayBeTriedAgain) {
    MelodyRig r(3, true);
    const auto q = r.notes();
    ASSERT_TRUE(answerMelodyNote(r.context, q[0]));
    r.log.clear();
    // One semitone above the expected note is wrong. The position stays at 1, so the next call is
    // still compared with q[1].
    ASSERT_TRUE(answerMelodyNote(r.context, q[1] + 1));
    EXPECT_EQ(kWrongFlash, r.log);
    // The right first note had set this to 1, so the wrong one must reset it.
    EXPECT_EQ(0, r.rig.output.answerCorrect);
    EXPECT_EQ(1, r.progress().answerPosition);
    EXPECT_EQ(1, r.today().wrong[kSlotMelody]);
    ASSERT_TRUE(answerMelodyNote(r.context, q[1]));
    EXPECT_EQ(2, r.progress().answerPosition);
}

TEST(AnswerFlow, NotationDrawsRightNotesOnTheStaffAndEasyLevelsPraiseOneNote) {
    // Level 5 with a single note: the same one-note melody at level 3 earns no praise, and on the
    // piano it gets no mark either.
    MelodyRig r(1, false, InputMode::Notation, 5);
    const int note = r.notes().front();
    ASSERT_TRUE(answerMelodyNote(r.context, note));
    EXPECT_EQ(concat({{"mark staff 0 " + std::to_string(note + 35)}, kCorrectFlash, {"praise", "pause 700"}}), r.log);
}

TEST(AnswerFlow, CountersSaturateInsteadOfWrapping) {
    MelodyRig r(2, false);
    // The right count starts at its 16-bit limit and the wrong count one below it. One right
    // answer must leave 65535 in place; the first wrong one goes from 65534 to 65535 and the
    // second must stay there instead of returning to 0.
    r.engine.answers.today.correct[kSlotMelody] = 0xFFFF;
    r.engine.answers.today.wrong[kSlotMelody] = 0xFFFE;
    ASSERT_TRUE(answerMelodyNote(r.context, r.notes()[0]));
    // The right first note moved the position to 1, so both wrong answers are measured against the
    // second note.
    ASSERT_TRUE(answerMelodyNote(r.context, r.notes()[1] + 1));
    ASSERT_TRUE(answerMelodyNote(r.context, r.notes()[1] + 1));
    EXPECT_EQ(0xFFFF, r.today().correct[kSlotMelody]);
    EXPECT_EQ(0xFFFF, r.today().wrong[kSlotMelody]);
}

// ---- answers that must not be graded ----

TEST(AnswerFlow, NothingIsGradedBeforeAnyQuestion) {
    AnswerRig r;
    r.state.questionPending = true;  // even with the flag set by someone else
    // Every answer function is tried under every drill, so each is also called under its own,
    // where only the lack of a question can refuse it.
    for (DrillType drill : {DrillType::Melody, DrillType::Rhythm, DrillType::Intervals, DrillType::Chords}) {
        r.state.drillType = drill;
        EXPECT_FALSE(answerMelodyNote(r.context, 25));
        EXPECT_FALSE(answerIntervalNote(r.context, 60));
        EXPECT_FALSE(answerIntervalName(r.context, 3));
        EXPECT_FALSE(answerChordNote(r.context, 60));
        EXPECT_FALSE(answerChordName(r.context, 0));
        // Gives the next call a name to evaluate, so that its refusal comes from the missing
        // question and not from a missing choice.
        chooseName(r.engine, 0);
        EXPECT_FALSE(answerChosenName(r.context));
        EXPECT_FALSE(answerRhythmUnit(r.context, 0));
        EXPECT_FALSE(rhythmUnitReleased(r.context));
        EXPECT_FALSE(rhythmTapsJudged(r.context, true));
    }
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(TodayScore{}.correct, r.today().correct);
    EXPECT_EQ(TodayScore{}.wrong, r.today().wrong);
    // Zero is the number reported when there is no question to answer.
    EXPECT_EQ(0u, answeringQuestion(r.engine));
}

TEST(AnswerFlow, AnAnswerMeantForAnOlderQuestionIsRefused) {
    MelodyRig r(1, true);
    const auto older = answeringQuestion(r.engine);
    // Replaces the first question before it was answered, which makes its number out of date.
    ASSERT_TRUE(r.ask());
    const auto current = answeringQuestion(r.engine);
    ASSERT_NE(older, current);
    // The note is right for the question now held; only the older number passed with it makes the
    // call fail. The same note with the current number is accepted below.
    EXPECT_FALSE(answerMelodyNote(r.context, r.notes().front(), older));
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(answerMelodyNote(r.context, r.notes().front(), current));
}

TEST(AnswerFlow, AQuestionOfAnotherDrillOrKindIsNeverGraded) {
    AnswerRig r(DrillType::Intervals);
    // Set before asking, so that the question held belongs to the melodic kind.
    r.state.intervalKind = IntervalKind::Melodic;
    ASSERT_TRUE(r.ask());
    // The kind switched without a question of its own: the harmonic question held is an old one.
    r.state.intervalKind = IntervalKind::Harmonic;
    // Copies the valid melodic question into the harmonic slot. The answers below would be right
    // by value, so a refusal can only come from the kind that was asked.
    r.engine.harmonic = r.engine.melodic;
    EXPECT_FALSE(answerIntervalNote(r.context, r.engine.melodic.second));
    EXPECT_FALSE(answerIntervalName(r.context, r.engine.melodic.size));
    // The drill switched: neither drill grades.
    r.state.intervalKind = IntervalKind::Melodic;
    r.state.drillType = DrillType::Melody;
    // Gives the melody drill a note that 25 would match, so again only the drill that was asked
    // can stop the answer.
    r.engine.melodyNotes = {25};
    EXPECT_FALSE(answerMelodyNote(r.context, 25));
    r.state.drillType = DrillType::Intervals;
    // Drill and kind are back to those of the question and the size is right, which leaves the
    // busy flag as the sole reason to refuse.
    r.state.busy = 1;  // a panel is up
    EXPECT_FALSE(answerIntervalName(r.context, r.engine.melodic.size));
    EXPECT_TRUE(r.log.empty());
}

TEST(AnswerFlow, AQuestionThatCouldNotBeAskedLeavesNothingToGrade) {
    MelodyRig r(1, true, InputMode::Name);
    // Read before the failed attempt, as the answer that would have been right until then.
    const int old = r.notes().front();
    r.engine.melodyNameMask = 0;  // "None" on the name buttons: no question
    EXPECT_FALSE(newQuestion(r.drill));
    // Raised by hand so that the flag cannot be what refuses the old note; the failed attempt
    // itself must have dropped the question.
    r.state.questionPending = true;
    EXPECT_FALSE(answerMelodyNote(r.context, old));
    EXPECT_EQ(0u, answeringQuestion(r.engine));
}

// ---- intervals ----

struct IntervalRig : AnswerRig {
    IntervalRig(IntervalKind kind, InputMode mode, bool autoStartOn, int level = 3) : AnswerRig(DrillType::Intervals) {
        state.intervalKind = kind;
        // The two interval kinds keep separate levels, so the level must go into the slot of the
        // kind that is about to be asked.
        state.levels[kind == IntervalKind::Melodic ? kSlotMelodicIntervals : kSlotHarmonicIntervals] =
            static_cast<std::uint16_t>(level);
        state.config.setModeOf(DrillType::Intervals, mode);
        state.config.autoStart = autoStartOn ? 1 : 0;
        EXPECT_TRUE(ask());
    }
    // A reference into the engine: after an auto-started question it shows the new interval, so
    // tests that need the old notes copy them first.
    const IntervalQuestion& q() const { return engine.interval(state.intervalKind); }
};

TEST(AnswerFlow, HarmonicIntervalNeedsBothNotesInEitherOrder) {
    IntervalRig r(IntervalKind::Harmonic, InputMode::Piano, true);
    // Copied as numbers because the last right answer replaces the question before the log is
    // compared.
    const int first = r.q().first, second = r.q().second;
    ASSERT_TRUE(answerIntervalNote(r.context, second));
    // The index in the mark is the order of finding: the question's second note, played first,
    // gets 0.
    EXPECT_EQ((Log{"mark line 0 " + std::to_string(second)}), r.log);  // found: marked, nothing said yet
    r.log.clear();
    ASSERT_TRUE(answerIntervalNote(r.context, second));  // found already: not the note still missing
    EXPECT_EQ(kWrongFlash, r.log);
    r.log.clear();
    ASSERT_TRUE(answerIntervalNote(r.context, first));
    EXPECT_EQ(concat({{"mark line 1 " + std::to_string(first)}, kCorrectFlash, {"pause 700"}}), untilQuestion(r.log));
    // One for the whole interval, although two right notes were played. The repeated note above is
    // the single wrong answer.
    EXPECT_EQ(1, r.today().correct[kSlotHarmonicIntervals]);
    EXPECT_EQ(1, r.today().wrong[kSlotHarmonicIntervals]);
    EXPECT_EQ(1u, r.count("ask"));
}

TEST(AnswerFlow, HarmonicIntervalTakesPitchClassesFromTheMicrophone) {
    IntervalRig r(IntervalKind::Harmonic, InputMode::Microphone, false);
    // Octaves are ignored here: for 60 and 64 the answers 72 and 40 find both notes. If the
    // interval is itself an octave, as 60 and 72, then 72 matches the second note exactly and 48
    // finds the first by pitch class.
    ASSERT_TRUE(answerIntervalNote(r.context, r.q().first + 12));
    ASSERT_TRUE(answerIntervalNote(r.context, r.q().second - 24));
    EXPECT_EQ(1, r.today().correct[kSlotHarmonicIntervals]);
    EXPECT_FALSE(r.state.questionPending);
}

TEST(AnswerFlow, MelodicIntervalSecondNote) {
    IntervalRig r(IntervalKind::Melodic, InputMode::Notation, false, 5);
    ASSERT_TRUE(answerIntervalNote(r.context, r.q().first));  // the given note is not the answer
    EXPECT_EQ(kWrongFlash, r.log);
    r.log.clear();
    ASSERT_TRUE(answerIntervalNote(r.context, r.q().second));
    // The index is 1 because the answered note is the second of the interval; the refused first
    // note did not use up a number.
    EXPECT_EQ(concat({{"mark staff 1 " + std::to_string(r.q().second)}, kCorrectFlash, {"praise", "pause 700"}}),
              r.log);
    EXPECT_EQ(1, r.today().correct[kSlotMelodicIntervals]);
    EXPECT_EQ(1, r.today().wrong[kSlotMelodicIntervals]);
}

TEST(AnswerFlow, IntervalNamesByRightButtonAndByEnter) {
    {
        IntervalRig r(IntervalKind::Melodic, InputMode::Name, false);
        ASSERT_TRUE(answerIntervalName(r.context, r.q().size));
        EXPECT_EQ(kCorrectFlash, r.log);  // no auto-start: the question is over, no pause
        EXPECT_FALSE(r.state.questionPending);
        // With the question over, sizes on both sides of the range 1 to 12 are refused as well.
        EXPECT_FALSE(answerIntervalName(r.context, 0));
        EXPECT_FALSE(answerIntervalName(r.context, 13));
    }
    {
        IntervalRig r(IntervalKind::Harmonic, InputMode::Name, true);
        ASSERT_TRUE(answerIntervalName(r.context, r.q().size));
        // A name is followed by a pause of 800, a played note by one of 700.
        EXPECT_EQ(concat({kCorrectFlash, {"pause 800"}}), untilQuestion(r.log));
        EXPECT_EQ(1u, r.count("ask"));
    }
    {
        // Enter evaluates the name chosen last; after a right one a new question comes anyway.
        IntervalRig r(IntervalKind::Melodic, InputMode::Name, false);
        EXPECT_FALSE(answerChosenName(r.context));  // nothing chosen yet
        // Always a real name and always a wrong one: a size of 7 chooses 8, and 12 wraps round to
        // 1.
        chooseName(r.engine, r.q().size % 12 + 1);
        ASSERT_TRUE(answerChosenName(r.context));
        EXPECT_EQ(kWrongFlash, r.log);
        r.log.clear();
        // The wrong name left the question open, so the size still belongs to the same interval.
        chooseName(r.engine, r.q().size);
        ASSERT_TRUE(answerChosenName(r.context));
        EXPECT_EQ(concat({kCorrectFlash, {"pause 800"}}), untilQuestion(r.log));
        EXPECT_EQ(1u, r.count("ask"));
        EXPECT_EQ(kNoName, r.engine.answers.chosenName);  // a new question forgets the choice
        EXPECT_FALSE(answerChosenName(r.context));
    }
}

// ---- chords ----

struct ChordRig : AnswerRig {
    ChordRig(InputMode mode, bool autoStartOn) : AnswerRig(DrillType::Chords) {
        // The first number is the lowest note and the others are steps upwards, ended by zero: 48,
        // 52, 55.
        state.chords.piano[2] = {{48, 4, 3, 0, 0, 0}, "C"};
        // Bit 2 is the only one set, so the record filled above is the only chord that can come
        // up, and its fixed root keeps the notes predictable.
        state.config.chordMask[3] = 1 << 2;
        state.config.chordRootFixed = 1;
        state.config.setModeOf(DrillType::Chords, mode);
        state.config.autoStart = autoStartOn ? 1 : 0;
    }
};

TEST(AnswerFlow, ChordNotesAreMarkedCountedOnceAndCompleteTheChord) {
    ChordRig r(InputMode::Piano, false);
    ASSERT_TRUE(r.ask());
    const std::vector<int> notes = r.engine.chord.notes;
    ASSERT_EQ(3u, notes.size());
    ASSERT_TRUE(answerChordNote(r.context, notes[1]));
    // Marks are numbered by order of finding and not by place in the chord: the middle note, found
    // first, gets 0, and the lowest, found last, gets 2 below.
    EXPECT_EQ((Log{"mark line 0 " + std::to_string(notes[1]), "mark surface 0 " + std::to_string(notes[1])}), r.log);
    r.log.clear();
    EXPECT_FALSE(answerChordNote(r.context, notes[1]));  // counted once: neither right nor wrong again
    EXPECT_TRUE(r.log.empty());
    // One above the middle note is 53, which is not in the chord of 48, 52 and 55, so it counts as
    // wrong and not as a repeat.
    ASSERT_TRUE(answerChordNote(r.context, notes[1] + 1));
    EXPECT_EQ(kWrongFlash, r.log);
    ASSERT_TRUE(answerChordNote(r.context, notes[2]));
    r.log.clear();
    ASSERT_TRUE(answerChordNote(r.context, notes[0]));
    EXPECT_EQ(concat({{"mark line 2 " + std::to_string(notes[0]), "mark surface 2 " + std::to_string(notes[0])},
                      kCorrectFlash,
                      {"pause 700"}}),
              r.log);
    // Three notes found make one right answer, counted when the last is found.
    EXPECT_EQ(1, r.today().correct[kSlotChords]);
    EXPECT_EQ(1, r.today().wrong[kSlotChords]);
    EXPECT_FALSE(r.state.questionPending);
}

TEST(AnswerFlow, TheCreateTaskAsksOnlyForTheNotesNotGiven) {
    ChordRig r(InputMode::Piano, false);
    r.state.chordArpeggio = true;         // create task with an input other than Name
    r.state.config.chordMelodyVoice = 1;  // "Bass": the lowest note is given
    // Asked only after both settings are in place, so that the question is put as a create task.
    ASSERT_TRUE(r.ask());
    const std::vector<int> notes = r.engine.chord.notes;
    // Like a repeated note, the given one is ignored without being counted wrong.
    EXPECT_FALSE(answerChordNote(r.context, notes[0]));  // the given note
    ASSERT_TRUE(answerChordNote(r.context, notes[2]));
    // The two notes not given complete the chord, in whichever order they come.
    ASSERT_TRUE(answerChordNote(r.context, notes[1]));
    EXPECT_EQ(1, r.today().correct[kSlotChords]);
    EXPECT_FALSE(r.state.questionPending);
}

TEST(AnswerFlow, ChordByName) {
    ChordRig r(InputMode::Name, true);
    ASSERT_TRUE(r.ask());
    // The first index past the chords is refused and not graded; otherwise the log compared below
    // would hold a second reproach.
    EXPECT_FALSE(answerChordName(r.context, kChordCount));
    ASSERT_TRUE(answerChordName(r.context, 3));
    EXPECT_EQ(kWrongFlash, r.log);
    r.log.clear();
    ASSERT_TRUE(answerChordName(r.context, 2));
    EXPECT_EQ(concat({kCorrectFlash, {"pause 800"}}), untilQuestion(r.log));
}

// ---- rhythm ----

struct RhythmRig : AnswerRig {
    RhythmRig(InputMode mode, bool autoStartOn) : AnswerRig(DrillType::Rhythm) {
        state.config.setModeOf(DrillType::Rhythm, mode);
        state.config.autoStart = autoStartOn ? 1 : 0;
        // Allows three units: the quarter, the two eighths and the quarter rest.
        state.config.rhythmUnitMask[3] = (1 << 0) | (1 << 1) | (1 << 8);
        EXPECT_TRUE(ask());
    }
    std::vector<int> units() const { return engine.rhythm.units; }
};

// Gives a unit sure to be wrong: the rest for any figure with notes, and the quarter for the rest.
int otherUnit(int unit) { return unit == 8 ? 0 : 8; }

TEST(AnswerFlow, WrittenRhythmBeatByBeatThenCorrectAtTheRelease) {
    RhythmRig r(InputMode::Notation, true);
    const auto units = r.units();
    ASSERT_EQ(4u, units.size());
    EXPECT_FALSE(rhythmUnitReleased(r.context));  // nothing written yet
    ASSERT_TRUE(answerRhythmUnit(r.context, units[0]));
    ASSERT_TRUE(answerRhythmUnit(r.context, otherUnit(units[1])));
    // Only the right unit is drawn, with the number of its beat. The wrong one brings just the
    // reproach.
    EXPECT_EQ(concat({{"unit 0 " + std::to_string(units[0])}, kWrongFlash}), r.log);
    EXPECT_EQ(0u, r.state.beatBlock.startedFlag.load());  // no taps to clear
    EXPECT_EQ(1, r.progress().rhythmBeat);
    r.log.clear();
    // Starts at beat 1 again because the wrong unit did not move the position.
    for (std::size_t b = 1; b < units.size(); ++b) ASSERT_TRUE(answerRhythmUnit(r.context, units[b]));
    EXPECT_EQ(3u, r.log.size());                          // three units drawn, nothing said yet
    EXPECT_FALSE(answerRhythmUnit(r.context, units[0]));  // no beat left
    r.log.clear();
    // The last unit only completes the writing; the verdict, the count and the next question wait
    // for this release.
    ASSERT_TRUE(rhythmUnitReleased(r.context));
    EXPECT_EQ(concat({kCorrectFlash, {"praise", "pause 800"}}), untilQuestion(r.log));
    EXPECT_EQ(1u, r.count("ask"));
    // One for the whole rhythm, whereas a single wrong unit already counts as a wrong answer.
    EXPECT_EQ(1, r.today().correct[kSlotRhythm]);
    EXPECT_EQ(1, r.today().wrong[kSlotRhythm]);
    EXPECT_EQ(0, r.progress().rhythmBeat);
    // The new question is waiting for its first beat, yet numbers outside the table of units are
    // refused.
    EXPECT_FALSE(answerRhythmUnit(r.context, 22));
    EXPECT_FALSE(answerRhythmUnit(r.context, -1));
}

TEST(AnswerFlow, TappedRhythmVerdicts) {
    RhythmRig r(kDrum, false);
    // Cleared first, so that the 1 found afterwards must come from the wrong verdict.
    r.state.beatBlock.startedFlag.store(0);
    ASSERT_TRUE(rhythmTapsJudged(r.context, false));
    EXPECT_EQ(kWrongFlash, r.log);
    EXPECT_EQ(1u, r.state.beatBlock.startedFlag.load());  // the next tap starts a fresh line
    EXPECT_TRUE(r.state.questionPending);                 // tap again
    r.log.clear();
    ASSERT_TRUE(rhythmTapsJudged(r.context, true));
    EXPECT_EQ(concat({kCorrectFlash, {"praise", "pause 800"}}), r.log);
    EXPECT_FALSE(r.state.questionPending);
    // The right verdict ended the question, so a late second verdict finds nothing to grade.
    EXPECT_FALSE(rhythmTapsJudged(r.context, true));
}

}  // namespace
