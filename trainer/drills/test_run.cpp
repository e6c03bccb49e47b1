#include "trainer/drills/test_run.h"

#include <algorithm>

#include "beatclock/audll/drill_clock_control.h"
#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"
#include "trainer/sound/note_output.h"

namespace trainer::drills {

namespace {

constexpr std::uint16_t kEasiest = kLevelCount - 1;
constexpr std::uint32_t kBetweenPartsMs = 700;

int slotOf(TestPart part) { return static_cast<int>(part); }

// The drill's level, and NoteOutput's copy of the current drill's level.
void setLevel(TrainerState& s, int slot, std::uint16_t level) {
    s.levels[static_cast<std::size_t>(slot)] = level;
    if (s.noteOutput && s.currentSlot() == slot) s.noteOutput->level = level;
}

void followCurrentLevel(TrainerState& s) {
    if (s.noteOutput) s.noteOutput->level = s.currentLevel();
}

void setTestFlag(TrainerState& s, bool on) {
    if (s.noteOutput) s.noteOutput->testMode = on ? 1 : 0;
}

bool midiOutput(const TrainerState& s) { return s.noteOutput && s.noteOutput->useMidi != 0; }

// The clock stops, and the pattern note it may have left sounding is released.
void stopBeatClock(AnswerContext& c) {
    beatclock::BeatBlock& b = c.drill.state.beatBlock;
    beatclock::stopDrillClock(b, c.drill.timers);
    b.tick.store(0);
    b.step.store(0);
    b.clicksOnly.store(0);
    // Only a pattern note that was set up has a note off (a status of another kind would go out
    // as another message).
    const std::uint16_t status = b.patternStatus.load();
    if (status <= 0xFF && common::midi::kindOf(status) == common::midi::kNoteOn)
        c.drill.sound.noteOff(static_cast<std::uint8_t>(status - 16), dataByte(b.patternNote.load() & 0x7F), 0);
}

// Gives back the input modes of before the test; the current drill's microphone opens again when
// it was its input.
void restoreModes(AnswerContext& c) {
    TrainerState& s = c.drill.state;
    s.config.inputMode = c.drill.engine.answers.test.savedModes;
    s.intervalKind = c.drill.engine.answers.test.savedMelodicKind ? IntervalKind::Melodic : IntervalKind::Harmonic;
    followCurrentLevel(s);
    if (s.usesMicrophone()) c.drill.devices.openMicrophone();
}

void enterPart(TrainerState& s, TestState& t, TestPart part) {
    t.part = part;
    t.level = kDefaultLevel;
    t.wrongRhythmRun = 0;
    s.drillType = testPartDrill(part);
    if (s.drillType == DrillType::Intervals) s.intervalKind = testPartKind(part);
    if (part == TestPart::HarmonicIntervals) t.harmonicRun = true;
    setLevel(s, slotOf(part), kDefaultLevel);
    followCurrentLevel(s);
}

void endTest(AnswerContext& c) {
    TrainerState& s = c.drill.state;
    TestState& t = c.drill.engine.answers.test;
    t.running = false;
    setTestFlag(s, false);
    c.test.setTestBlink(false);
    if (s.noteOutput) s.noteOutput->answerCorrect = 0;
    // Harmonic intervals not played (PC speaker): they keep their last-test level.
    if (!t.harmonicRun) t.results[kSlotHarmonicIntervals] = s.lastTestLevels[kSlotHarmonicIntervals];
    s.lastTestLevels = t.results;
    s.lastTestLevelsChanged = true;
    s.levels = t.results;
    s.config.useMySelectionLevels = 0;  // General, "Levels": "'Last test' levels"
    s.drillType = DrillType::Melody;
    followCurrentLevel(s);
    s.settingsUnchanged = false;
    s.questionPending = false;
    restoreModes(c);
    c.test.setTestMenus(false);
    c.test.redrawForDrill();
    c.test.showScorePanel();
}

}  // namespace

TestLevelStep testLevelStep(std::uint16_t level, bool right, TestPart part, std::uint16_t run) {
    const std::uint16_t l = std::min(level, kEasiest);
    if (right) {
        if (l >= 1 && l <= 3) return {static_cast<std::uint16_t>(l - 1), 0, false};
        return {l, 0, true};
    }
    if (part == TestPart::Rhythm && run == 0) return {l, 1, false};  // the first of a pair only counts up
    const auto easier = static_cast<std::uint16_t>(std::min<int>(l + 1, kEasiest));
    if (l == 3 || l == 4) return {easier, 0, false};
    return {easier, 0, true};
}

std::optional<TestPart> nextTestPart(TestPart part, bool midiOutput) {
    switch (part) {
    case TestPart::Melody: return TestPart::Rhythm;
    case TestPart::Rhythm: return TestPart::MelodicIntervals;
    case TestPart::MelodicIntervals:
        if (!midiOutput) return std::nullopt;
        return TestPart::HarmonicIntervals;
    case TestPart::HarmonicIntervals:
        if (!midiOutput) return std::nullopt;
        return TestPart::Chords;
    case TestPart::Chords: return std::nullopt;
    }
    return std::nullopt;
}

DrillType testPartDrill(TestPart part) {
    switch (part) {
    case TestPart::Melody: return DrillType::Melody;
    case TestPart::Rhythm: return DrillType::Rhythm;
    case TestPart::MelodicIntervals:
    case TestPart::HarmonicIntervals: return DrillType::Intervals;
    case TestPart::Chords: return DrillType::Chords;
    }
    return DrillType::Melody;
}

IntervalKind testPartKind(TestPart part) {
    return part == TestPart::HarmonicIntervals ? IntervalKind::Harmonic : IntervalKind::Melodic;
}

bool testRunning(const DrillEngine& engine) { return engine.answers.test.running; }

void startTest(AnswerContext& c) {
    TrainerState& s = c.drill.state;
    TestState& t = c.drill.engine.answers.test;
    if (t.running || s.busy) return;
    const bool hadMicrophone = s.usesMicrophone();
    t = TestState{};
    t.running = true;
    t.savedModes = s.config.inputMode;
    t.savedLevels = s.levels;
    t.savedMelodicKind = s.intervalKind == IntervalKind::Melodic;
    setTestFlag(s, true);
    s.levels.fill(kDefaultLevel);
    c.test.setTestMenus(true);

    const bool guitar = s.guitarPreference || s.config.modeOf(DrillType::Melody) == InputMode::Guitar;
    s.config.setModeOf(DrillType::Melody, guitar ? InputMode::Guitar : InputMode::Piano);
    s.config.setModeOf(DrillType::Rhythm, kDrum);
    s.config.setModeOf(DrillType::Intervals, InputMode::Name);
    s.config.setModeOf(DrillType::Chords, InputMode::Name);
    if (hadMicrophone) c.drill.devices.closeMicrophone();

    stopBeatClock(c);
    // A pattern repeated steadily is never judged, so the rhythm part would never end.
    s.taps.repeating = s.taps.muted = false;
    s.beatBlock.loopSilently.store(0);
    s.config.rhythmRepeatSteadily = 0;
    s.config.rhythmMuted = 0;
    c.test.setTestBlink(true);
    s.intervalKind = IntervalKind::Melodic;  // the interval part begins with melodic intervals
    enterPart(s, t, TestPart::Melody);
    c.test.redrawForDrill();
    newQuestion(c.drill);
}

void stopTest(AnswerContext& c) {
    TrainerState& s = c.drill.state;
    TestState& t = c.drill.engine.answers.test;
    if (!t.running) return;
    t.running = false;
    setTestFlag(s, false);
    // A stopped test measured nothing: the levels chosen before it come back with the inputs.
    s.levels = t.savedLevels;
    followCurrentLevel(s);
    c.test.setTestMenus(false);
    restoreModes(c);
    c.test.setTestBlink(false);
    c.test.redrawForDrill();
    newQuestion(c.drill);
}

void toggleTest(AnswerContext& c) {
    if (testRunning(c.drill.engine)) stopTest(c);
    else startTest(c);
}

bool testScoreStep(AnswerContext& c, bool right) {
    TrainerState& s = c.drill.state;
    TestState& t = c.drill.engine.answers.test;
    if (!t.running) return false;
    const int slot = slotOf(t.part);
    // An answer in another drill than the part's (the student switched drills) is not the test's.
    if (static_cast<int>(s.currentSlot()) != slot) return false;
    const TestLevelStep step = testLevelStep(t.level, right, t.part, t.wrongRhythmRun);
    t.wrongRhythmRun = step.run;
    t.level = step.level;
    setLevel(s, slot, step.level);
    if (step.partFinished) t.results[static_cast<std::size_t>(slot)] = step.level;
    return step.partFinished;
}

void moveToNextTestPart(AnswerContext& c) {
    TrainerState& s = c.drill.state;
    TestState& t = c.drill.engine.answers.test;
    if (!t.running) return;
    c.drill.sound.pause(kBetweenPartsMs);
    const TestPart finished = t.part;
    const std::optional<TestPart> next = nextTestPart(finished, midiOutput(s));
    if (!next) {
        endTest(c);
        return;
    }
    enterPart(s, t, *next);
    c.test.redrawForDrill();
    if (finished == TestPart::Melody) c.test.setArrowCursor();
    newQuestion(c.drill);
}

}  // namespace trainer::drills
