#include "trainer/drills/answer_flow.h"

#include <algorithm>

#include "trainer/drills/answer_grading.h"
#include "trainer/drills/answer_slots.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/drills/test_run.h"
#include "trainer/sound/note_output.h"

namespace trainer::drills {

namespace {

constexpr std::uint32_t kFlashMs = 100;
constexpr std::uint32_t kAfterNotesMs = 700;  // melodies, intervals and chords by note
constexpr std::uint32_t kAfterNameMs = 800;   // names and rhythms
constexpr int kPraiseAboveLevel = 4;

AnswerProgress& progress(AnswerContext& c) { return c.drill.engine.answers.question; }
bool randomTimbre(const TrainerState& s) { return s.config.randomTimbre != 0; }
bool autoStart(const TrainerState& s) { return s.config.autoStart != 0; }
int levelOf(const TrainerState& s) { return std::clamp<int>(s.currentLevel(), 0, kLevelCount - 1); }

// The current question takes an answer of `drill`: it was asked in that drill (and interval kind),
// is not answered completely, is the question the answer was meant for, and nothing is in the way.
bool accepts(AnswerContext& c, DrillType drill, std::uint32_t question) {
    const TrainerState& s = c.drill.state;
    const AnswerProgress& q = progress(c);
    if (s.busy || !s.questionPending || s.drillType != drill) return false;
    if (!q.asked || q.complete || q.drill != drill) return false;
    if (drill == DrillType::Intervals && q.harmonic != (s.intervalKind == IntervalKind::Harmonic)) return false;
    return question == 0 || question == q.id;
}

// "Correct!" or "WRONG!" at the answer line, the comment, and today's counter of the drill.
void feedback(AnswerContext& c, bool right) {
    TrainerState& s = c.drill.state;
    TodayScore& today = c.drill.engine.answers.today;
    const auto slot = static_cast<std::size_t>(s.currentSlot());
    if (s.noteOutput) s.noteOutput->answerCorrect = right ? 1 : 0;
    c.screen.clearAnswerLine();
    if (right) {
        c.screen.drawVerdict(kCorrectText, kVerdictWhite);
        c.drill.sound.pause(kFlashMs);
        c.screen.drawVerdict(kCorrectText, kVerdictTeal);
        c.screen.drawVerdict(kCorrectText, kVerdictWhite);
        c.drill.sound.pause(kFlashMs);
        c.screen.drawVerdict(kCorrectText, kVerdictTeal);
        if (s.drillType == DrillType::Rhythm) c.voice.praise();  // only whole rhythms are judged right
        countUp(today.correct[slot]);
    } else {
        c.screen.drawVerdict(kWrongText, kVerdictWhite);
        c.drill.sound.pause(kFlashMs);
        c.screen.drawVerdict(kWrongText, kVerdictDarkRed);
        c.voice.reproach();
        countUp(today.wrong[slot]);
    }
}

// A question answered completely: the next one after the pause (with auto-start, while the test
// runs, or always), else the question is over. A finished test part moves on to the next part.
void completeQuestion(AnswerContext& c, bool partFinished, std::uint32_t pauseMs, bool alwaysAsk = false) {
    TrainerState& s = c.drill.state;
    progress(c).complete = true;
    if (partFinished) {
        moveToNextTestPart(c);
        return;
    }
    c.drill.sound.pause(pauseMs);
    if (alwaysAsk || autoStart(s) || testRunning(c.drill.engine)) newQuestion(c.drill);
    else s.questionPending = false;
}

// A wrong answer in the test: after the pause the next question (or the next part). Outside the
// test the student may try again.
void wrongInTest(AnswerContext& c, bool partFinished, std::uint32_t pauseMs) {
    if (!testRunning(c.drill.engine)) return;
    progress(c).complete = true;
    if (partFinished) {
        moveToNextTestPart(c);
        return;
    }
    c.drill.sound.pause(pauseMs);
    newQuestion(c.drill);
}

// Intervals and chords by name. By Enter (`byEnter`) a right answer is always followed by a new
// question; by the right button only with auto-start. In the test any answer is.
void nameVerdict(AnswerContext& c, bool right, bool byEnter) {
    TrainerState& s = c.drill.state;
    feedback(c, right);
    const bool finished = testScoreStep(c, right);
    if (right) {
        if (finished || byEnter || autoStart(s) || testRunning(c.drill.engine)) {
            completeQuestion(c, finished, kAfterNameMs, true);
        } else {
            progress(c).complete = true;
            s.questionPending = false;
        }
        return;
    }
    wrongInTest(c, finished, kAfterNameMs);
}

// A whole rhythm judged (tapped, or written to its last beat).
void rhythmVerdict(AnswerContext& c, bool right, bool tapped) {
    TrainerState& s = c.drill.state;
    feedback(c, right);
    if (!right && tapped) s.beatBlock.startedFlag.store(1);  // the next tap starts a fresh line
    const bool finished = testScoreStep(c, right);
    if (right) {
        completeQuestion(c, finished, kAfterNameMs);
        return;
    }
    if (!testRunning(c.drill.engine)) return;
    if (finished) {
        progress(c).complete = true;
        moveToNextTestPart(c);
        return;
    }
    c.drill.sound.pause(kAfterNameMs);
    // The first wrong answer of a pair did not count: the same pattern again.
    if (c.drill.engine.answers.test.wrongRhythmRun == 1) repeatQuestion(c.drill);
    else newQuestion(c.drill);
}

bool melodicIntervalNote(AnswerContext& c, const IntervalQuestion& iq, int midi) {
    TrainerState& s = c.drill.state;
    if (melodicSecondRight(iq, midi, randomTimbre(s))) {
        if (s.currentMode() == InputMode::Notation) c.screen.markNote(NoteMark::Staff, 1, midi);
        feedback(c, true);
        const bool finished = testScoreStep(c, true);
        if (levelOf(s) > kPraiseAboveLevel) c.voice.praise();
        completeQuestion(c, finished, kAfterNotesMs);
    } else {
        feedback(c, false);
        wrongInTest(c, testScoreStep(c, false), kAfterNotesMs);
    }
    return true;
}

bool harmonicIntervalNote(AnswerContext& c, const IntervalQuestion& iq, int midi) {
    TrainerState& s = c.drill.state;
    AnswerProgress& q = progress(c);
    const NoteMatch m = gradeHarmonicNote(iq, q.foundMask, midi, pitchClassCounts(randomTimbre(s), s.currentMode()));
    if (m.kind != NoteMatch::Found) {
        feedback(c, false);
        wrongInTest(c, testScoreStep(c, false), kAfterNotesMs);
        return true;
    }
    c.screen.markNote(NoteMark::AnswerLine, q.foundCount, midi);
    q.foundMask = static_cast<std::uint8_t>(q.foundMask | (1u << m.index));
    ++q.foundCount;
    if (allFound(q.foundMask, 2)) {
        feedback(c, true);
        completeQuestion(c, testScoreStep(c, true), kAfterNotesMs);
    }
    return true;
}

}  // namespace

std::uint32_t answeringQuestion(const DrillEngine& engine) {
    const AnswerProgress& q = engine.answers.question;
    return q.asked ? q.id : 0;
}

bool answerMelodyNote(AnswerContext& c, int internalNote, std::uint32_t question) {
    if (!accepts(c, DrillType::Melody, question)) return false;
    TrainerState& s = c.drill.state;
    AnswerProgress& q = progress(c);
    const std::vector<int>& notes = c.drill.engine.melodyNotes;
    const std::size_t p = q.answerPosition;
    if (p >= notes.size()) return false;

    if (!melodyNoteRight(notes, p, internalNote, randomTimbre(s))) {
        feedback(c, false);
        // The position stays: outside the test the student tries the same note again.
        wrongInTest(c, testScoreStep(c, false), kAfterNotesMs);
        return true;
    }
    const int midi = midiFromInternal(internalNote);
    if (s.currentMode() == InputMode::Notation) c.screen.markNote(NoteMark::Staff, static_cast<int>(p), midi);
    else if (notes.size() > 1) c.screen.markNote(NoteMark::AnswerLine, static_cast<int>(p), midi);
    q.answerPosition = static_cast<std::uint16_t>(p + 1);
    feedback(c, true);
    if (q.answerPosition < notes.size()) return true;

    const bool finished = testScoreStep(c, true);
    if (levelOf(s) > kPraiseAboveLevel || notes.size() > 1) c.voice.praise();
    completeQuestion(c, finished, kAfterNotesMs);
    return true;
}

bool answerIntervalNote(AnswerContext& c, int midi, std::uint32_t question) {
    if (!accepts(c, DrillType::Intervals, question)) return false;
    const IntervalQuestion& iq = c.drill.engine.interval(c.drill.state.intervalKind);
    if (!iq.valid) return false;
    return c.drill.state.intervalKind == IntervalKind::Harmonic ? harmonicIntervalNote(c, iq, midi)
                                                                : melodicIntervalNote(c, iq, midi);
}

bool answerIntervalName(AnswerContext& c, int semitones, std::uint32_t question) {
    if (semitones < 1 || semitones > 12 || !accepts(c, DrillType::Intervals, question)) return false;
    const IntervalQuestion& iq = c.drill.engine.interval(c.drill.state.intervalKind);
    if (!iq.valid) return false;
    nameVerdict(c, intervalNameRight(iq, semitones), false);
    return true;
}

bool answerChordNote(AnswerContext& c, int midi, std::uint32_t question) {
    if (!accepts(c, DrillType::Chords, question)) return false;
    TrainerState& s = c.drill.state;
    AnswerProgress& q = progress(c);
    const ChordQuestion& chord = c.drill.engine.chord;
    if (!chord.valid || chord.notes.empty()) return false;

    // In the create task the given note was played: only the others are to be found.
    std::uint8_t given = 0;
    if (s.chordArpeggio && s.currentMode() != InputMode::Name) {
        const int k = givenChordNote(chord.notes, s.config.chordMelodyVoice != 0);
        if (k >= 0) given = static_cast<std::uint8_t>(1u << k);
    }
    const NoteMatch m = gradeChordNote(chord.notes, static_cast<std::uint8_t>(q.foundMask | given), midi,
                                       pitchClassCounts(randomTimbre(s), s.currentMode()));
    if (m.kind == NoteMatch::Repeat) return false;  // each chord note is counted once
    if (m.kind == NoteMatch::Wrong) {
        feedback(c, false);
        wrongInTest(c, testScoreStep(c, false), kAfterNotesMs);
        return true;
    }
    // On the staff each found note takes its own column (after a given one); elsewhere its name
    // goes to the answer-name box.
    if (s.currentMode() == InputMode::Notation)
        c.screen.markNote(NoteMark::Staff, chordStaffColumn(s, q.foundCount), midi);
    else c.screen.markNote(NoteMark::AnswerLine, q.foundCount, midi);
    c.screen.markNote(NoteMark::Surface, q.foundCount, midi);
    q.foundMask = static_cast<std::uint8_t>(q.foundMask | (1u << m.index));
    ++q.foundCount;
    if (allFound(static_cast<std::uint8_t>(q.foundMask | given), chord.notes.size())) {
        feedback(c, true);
        completeQuestion(c, testScoreStep(c, true), kAfterNotesMs);
    }
    return true;
}

bool answerChordName(AnswerContext& c, int chordIndex, std::uint32_t question) {
    if (chordIndex < 0 || chordIndex >= kChordCount || !accepts(c, DrillType::Chords, question)) return false;
    if (!c.drill.engine.chord.valid) return false;
    nameVerdict(c, chordNameRight(c.drill.engine.chord, chordIndex), false);
    return true;
}

void chooseName(DrillEngine& engine, int item) { engine.answers.chosenName = item; }

bool answerChosenName(AnswerContext& c, std::uint32_t question) {
    const int item = c.drill.engine.answers.chosenName;
    switch (c.drill.state.drillType) {
    case DrillType::Intervals: {
        if (item < 1 || item > 12 || !accepts(c, DrillType::Intervals, question)) return false;
        const IntervalQuestion& iq = c.drill.engine.interval(c.drill.state.intervalKind);
        if (!iq.valid) return false;
        nameVerdict(c, intervalNameRight(iq, item), true);
        return true;
    }
    case DrillType::Chords:
        if (item < 0 || item >= kChordCount || !accepts(c, DrillType::Chords, question)) return false;
        if (!c.drill.engine.chord.valid) return false;
        nameVerdict(c, chordNameRight(c.drill.engine.chord, item), true);
        return true;
    case DrillType::Melody:
    case DrillType::Rhythm: break;
    }
    return false;
}

bool answerRhythmUnit(AnswerContext& c, int unit, std::uint32_t question) {
    if (unit < 0 || unit >= static_cast<int>(kRhythmUnits.size()) || !accepts(c, DrillType::Rhythm, question))
        return false;
    AnswerProgress& q = progress(c);
    const RhythmPattern& pattern = c.drill.engine.rhythm;
    const int beats = pattern.length / kUnitTicks;
    if (beats <= 0 || q.rhythmWritten || q.rhythmBeat >= beats) return false;
    if (!rhythmUnitRight(pattern.steps, pattern.length, q.rhythmBeat, unit)) {
        rhythmVerdict(c, false, false);
        return true;
    }
    c.screen.markRhythmUnit(q.rhythmBeat, unit);
    ++q.rhythmBeat;
    if (q.rhythmBeat >= beats) q.rhythmWritten = true;
    return true;
}

bool rhythmUnitReleased(AnswerContext& c, std::uint32_t question) {
    if (!accepts(c, DrillType::Rhythm, question) || !progress(c).rhythmWritten) return false;
    rhythmVerdict(c, true, false);
    return true;
}

bool rhythmTapsJudged(AnswerContext& c, bool right, std::uint32_t question) {
    if (!accepts(c, DrillType::Rhythm, question) || c.drill.engine.rhythm.length <= 0) return false;
    rhythmVerdict(c, right, true);
    return true;
}

}  // namespace trainer::drills
