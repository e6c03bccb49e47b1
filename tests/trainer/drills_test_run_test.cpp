// The test ("T E S T"): the level rule as a table, the order of the parts, and whole tests run
// through the answer entry points with the PC speaker and with MIDI output.
#include <gtest/gtest.h>

#include "tests/trainer/drills_answers_fakes.h"

using namespace trainer;
using namespace trainer::drills;
using namespace answers_test;

namespace {

TEST(TestLevelRule, Table) {
    struct Case {
        std::uint16_t level;
        bool right;
        TestPart part;
        std::uint16_t run;
        TestLevelStep expected;
    };
    const auto M = TestPart::Melody, R = TestPart::Rhythm, C = TestPart::Chords;
    const Case cases[] = {
        // right: 1..3 one harder and on; 0, 4, 5 finish where they are
        {3, true, M, 0, {2, 0, false}},
        {1, true, M, 0, {0, 0, false}},
        {0, true, M, 0, {0, 0, true}},
        {4, true, C, 0, {4, 0, true}},
        {5, true, M, 0, {5, 0, true}},
        // wrong: 3 and 4 one easier and on; 0, 1, 2 and 5 finish one easier
        {3, false, M, 0, {4, 0, false}},
        {4, false, M, 0, {5, 0, false}},
        {5, false, M, 0, {6, 0, true}},
        {2, false, C, 0, {3, 0, true}},
        {0, false, M, 0, {1, 0, true}},
        // rhythm: the first wrong answer of a pair keeps the level, the second moves it
        {3, false, R, 0, {3, 1, false}},
        {3, false, R, 1, {4, 0, false}},
        {5, false, R, 1, {6, 0, true}},
        {2, true, R, 1, {1, 0, false}},   // a right answer clears the run
        {3, false, M, 1, {4, 0, false}},  // outside the rhythm part every wrong answer counts
        // out of range reads as the easiest level
        {9, false, M, 0, {6, 0, true}},
        {6, true, M, 0, {6, 0, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, testLevelStep(c.level, c.right, c.part, c.run))
            << "level " << c.level << (c.right ? " right" : " wrong") << " part " << int(c.part) << " run " << c.run;
}

TEST(TestLevelRule, PartOrderNeedsMidiForHarmonicIntervalsAndChords) {
    EXPECT_EQ(TestPart::Rhythm, nextTestPart(TestPart::Melody, false));
    EXPECT_EQ(TestPart::MelodicIntervals, nextTestPart(TestPart::Rhythm, false));
    EXPECT_EQ(std::nullopt, nextTestPart(TestPart::MelodicIntervals, false));
    EXPECT_EQ(TestPart::HarmonicIntervals, nextTestPart(TestPart::MelodicIntervals, true));
    EXPECT_EQ(TestPart::Chords, nextTestPart(TestPart::HarmonicIntervals, true));
    EXPECT_EQ(std::nullopt, nextTestPart(TestPart::Chords, true));
}

ChordLibrary smallChordLibrary() {
    ChordLibrary lib;
    for (int k = 0; k < kChordCount; ++k) {
        lib.piano[static_cast<std::size_t>(k)] = {{60, 4, 3, 0, 0, 0}, std::string(1, 'C').append(std::to_string(k))};
        lib.guitar[static_cast<std::size_t>(k)] = {{0, 1, 0, 2, 2, 0}, std::string(1, 'G').append(std::to_string(k))};
    }
    return lib;
}

struct TestRun : AnswerRig {
    TestRun() {
        state.chords = smallChordLibrary();
        state.levels = {1, 2, 5, 6, 0};
        state.lastTestLevels = {6, 6, 6, 5, 6};
        state.config.useMySelectionLevels = 1;
        state.config.setModeOf(DrillType::Melody, InputMode::Microphone);
        state.config.setModeOf(DrillType::Rhythm, InputMode::Notation);
        state.config.setModeOf(DrillType::Intervals, InputMode::Piano);
        state.config.setModeOf(DrillType::Chords, InputMode::Guitar);
        state.config.autoStart = 0;  // the test asks on by itself
    }
    std::array<std::uint16_t, 4> modes() const { return state.config.inputMode; }

    void rightMelody() {
        for (int n : std::vector<int>(engine.melodyNotes)) ASSERT_TRUE(answerMelodyNote(context, n));
    }
    void wrongMelody() { ASSERT_TRUE(answerMelodyNote(context, engine.melodyNotes.front() + 1)); }
    void melodicByName(bool right) {
        ASSERT_EQ(IntervalKind::Melodic, state.intervalKind);
        ASSERT_TRUE(answerIntervalName(context, right ? engine.melodic.size : engine.melodic.size % 12 + 1));
    }
    void harmonicByName(bool right) {
        ASSERT_EQ(IntervalKind::Harmonic, state.intervalKind);
        ASSERT_TRUE(answerIntervalName(context, right ? engine.harmonic.size : engine.harmonic.size % 12 + 1));
    }
    void chordByName(bool right) {
        ASSERT_TRUE(answerChordName(context, right ? engine.chord.index : (engine.chord.index + 1) % kChordCount));
    }
};

TEST(TestRun, StartSavesInputsForcesTheTestsAndAsksAMelodyAtLevelThree) {
    TestRun t;
    t.state.guitarPreference = true;
    t.state.intervalKind = IntervalKind::Harmonic;
    beatclock::BeatBlock& b = t.state.beatBlock;  // a pattern running with only clicks heard
    b.timerId.store(5);
    b.tick.store(7);
    b.step.store(3);
    b.clicksOnly.store(1);
    const auto before = t.modes();
    startTest(t.context);
    EXPECT_EQ(std::vector<std::uint32_t>{5}, t.timers.killed);
    EXPECT_EQ(0, b.tick.load());
    EXPECT_EQ(0, b.step.load());
    EXPECT_EQ(0u, b.clicksOnly.load());
    EXPECT_TRUE(testRunning(t.engine));
    EXPECT_EQ(1, t.rig.output.testMode);
    EXPECT_EQ(DrillType::Melody, t.state.drillType);
    EXPECT_EQ(IntervalKind::Melodic, t.state.intervalKind);
    EXPECT_EQ((std::array<std::uint16_t, 5>{3, 3, 3, 3, 3}), t.state.levels);
    EXPECT_EQ(InputMode::Guitar, t.state.config.modeOf(DrillType::Melody));
    EXPECT_EQ(kDrum, t.state.config.modeOf(DrillType::Rhythm));
    EXPECT_EQ(InputMode::Name, t.state.config.modeOf(DrillType::Intervals));
    EXPECT_EQ(InputMode::Name, t.state.config.modeOf(DrillType::Chords));
    EXPECT_EQ(before, t.engine.answers.test.savedModes);
    EXPECT_EQ("close;", t.devices.log.substr(0, 6));  // the melody's microphone
    EXPECT_EQ((Log{"menus grey", "blink on", "redraw"}), untilQuestion(t.log));
    EXPECT_EQ(1u, t.count("ask"));
    EXPECT_TRUE(t.state.questionPending);
    EXPECT_NE(0u, answeringQuestion(t.engine));

    startTest(t.context);  // the button while it runs goes through toggleTest, never a second start
    EXPECT_EQ(before, t.engine.answers.test.savedModes);
}

TEST(TestRun, WithThePcSpeakerEndsAfterMelodicIntervalsAndChordsGetThree) {
    TestRun t;
    t.rig.output.useMidi = 0;
    const auto before = t.modes();
    // Repeating steadily (and muted) when the test starts: the rhythm part must still be judged.
    t.state.taps.repeating = t.state.taps.muted = true;
    t.state.config.rhythmRepeatSteadily = t.state.config.rhythmMuted = 1;
    t.state.beatBlock.loopSilently.store(1);
    t.state.beatBlock.clicksOnly.store(1);
    startTest(t.context);
    EXPECT_FALSE(t.state.taps.repeating);
    EXPECT_FALSE(t.state.taps.muted);
    EXPECT_EQ(0u, t.state.beatBlock.loopSilently.load());
    EXPECT_EQ(0u, t.state.beatBlock.clicksOnly.load());
    EXPECT_EQ(0, t.state.config.rhythmRepeatSteadily);

    // Melody: wrong at 3 (-> 4), right at 4 finishes at 4.
    t.wrongMelody();
    EXPECT_EQ(4, t.state.levels[kSlotMelody]);
    EXPECT_EQ(DrillType::Melody, t.state.drillType);
    t.log.clear();
    t.rightMelody();
    EXPECT_EQ(DrillType::Rhythm, t.state.drillType);
    EXPECT_EQ(1u, t.count("arrow"));  // after the melody part
    EXPECT_EQ(3, t.state.levels[kSlotRhythm]);

    // Rhythm: a wrong answer replays the same pattern at the same level; the second counts.
    const auto rhythmQuestion = answeringQuestion(t.engine);
    const auto clockStarts = t.timers.started.size();
    ASSERT_TRUE(rhythmTapsJudged(t.context, false));
    EXPECT_EQ(rhythmQuestion, answeringQuestion(t.engine));
    EXPECT_EQ(clockStarts + 1, t.timers.started.size());
    EXPECT_EQ(3, t.state.levels[kSlotRhythm]);
    ASSERT_TRUE(rhythmTapsJudged(t.context, false));
    EXPECT_NE(rhythmQuestion, answeringQuestion(t.engine));
    EXPECT_EQ(4, t.state.levels[kSlotRhythm]);
    ASSERT_TRUE(rhythmTapsJudged(t.context, true));
    EXPECT_EQ(DrillType::Intervals, t.state.drillType);
    EXPECT_EQ(IntervalKind::Melodic, t.state.intervalKind);

    // Melodic intervals: 3, 2, 1, 0 and right at 0 finishes at 0; the speaker ends the test there.
    for (int k = 0; k < 3; ++k) t.melodicByName(true);
    ASSERT_TRUE(testRunning(t.engine));
    t.log.clear();
    t.melodicByName(true);
    EXPECT_FALSE(testRunning(t.engine));
    EXPECT_EQ(0, t.rig.output.testMode);
    EXPECT_EQ(0, t.rig.output.answerCorrect);
    // Harmonic intervals keep their last-test level; chords get 3.
    const TestLevels expected{4, 4, 0, 5, 3};
    EXPECT_EQ(expected, t.state.lastTestLevels);
    EXPECT_TRUE(t.state.lastTestLevelsChanged) << "the finished test's levels must reach test.t30";
    EXPECT_EQ(expected, t.state.levels);
    EXPECT_EQ(0, t.state.config.useMySelectionLevels);
    EXPECT_FALSE(t.state.settingsUnchanged);
    EXPECT_EQ(DrillType::Melody, t.state.drillType);
    EXPECT_EQ(IntervalKind::Harmonic, t.state.intervalKind) << "the kind chosen before the test";
    EXPECT_EQ(4, t.rig.output.level);
    EXPECT_EQ(before, t.modes());
    EXPECT_FALSE(t.state.questionPending);
    EXPECT_EQ(concat({kCorrectFlash, {"pause 700", "blink off", "menus on", "redraw", "score panel"}}), t.log);
    EXPECT_EQ("open;", t.devices.log.substr(t.devices.log.size() - 5));  // the melody's microphone again
    // The last test question is over: nothing more is graded.
    EXPECT_FALSE(answerIntervalName(t.context, t.engine.melodic.size));
}

TEST(TestRun, WithMidiRunsHarmonicIntervalsAndChords) {
    TestRun t;
    t.rig.output.useMidi = 1;
    startTest(t.context);
    t.rightMelody();  // 3 -> 2
    t.rightMelody();  // -> 1
    t.rightMelody();  // -> 0
    t.rightMelody();  // finished at 0
    ASSERT_EQ(DrillType::Rhythm, t.state.drillType);
    ASSERT_TRUE(rhythmTapsJudged(t.context, true));   // 3 -> 2
    ASSERT_TRUE(rhythmTapsJudged(t.context, false));  // run 1
    ASSERT_TRUE(rhythmTapsJudged(t.context, true));   // 2 -> 1, run cleared
    ASSERT_TRUE(rhythmTapsJudged(t.context, false));  // run 1 again: no change
    ASSERT_TRUE(rhythmTapsJudged(t.context, false));  // counted: 1 -> 2, finished
    ASSERT_EQ(DrillType::Intervals, t.state.drillType);
    t.melodicByName(false);  // 3 -> 4
    t.melodicByName(false);  // 4 -> 5
    t.melodicByName(false);  // 5 -> 6, finished
    ASSERT_EQ(IntervalKind::Harmonic, t.state.intervalKind);
    EXPECT_EQ(3, t.rig.output.level);
    t.harmonicByName(true);   // -> 2
    t.harmonicByName(false);  // 2 wrong: finished at 3
    ASSERT_EQ(DrillType::Chords, t.state.drillType);
    t.chordByName(true);   // -> 2
    t.chordByName(true);   // -> 1
    t.chordByName(false);  // 1 wrong: finished at 2
    EXPECT_FALSE(testRunning(t.engine));
    EXPECT_EQ((TestLevels{0, 2, 6, 3, 2}), t.state.lastTestLevels);
    EXPECT_EQ(1u, t.count("score panel"));
    EXPECT_EQ(1u, t.count("arrow"));
    // The start's redraw, one for each of the four parts that followed, and the end's.
    EXPECT_EQ(6u, t.count("redraw"));
}

TEST(TestRun, StopByTheButtonGivesBackInputsAndLevelsAndAsksAgain) {
    TestRun t;
    const auto modes = t.modes();
    const auto levels = t.state.levels;
    toggleTest(t.context);
    t.wrongMelody();
    const auto before = answeringQuestion(t.engine);
    t.log.clear();
    toggleTest(t.context);
    EXPECT_FALSE(testRunning(t.engine));
    EXPECT_EQ(0, t.rig.output.testMode);
    EXPECT_EQ(modes, t.modes());
    EXPECT_EQ(levels, t.state.levels);
    EXPECT_EQ(IntervalKind::Harmonic, t.state.intervalKind);
    EXPECT_EQ((TestLevels{6, 6, 6, 5, 6}), t.state.lastTestLevels);  // a stopped test measured nothing
    EXPECT_FALSE(t.state.lastTestLevelsChanged);
    EXPECT_TRUE(t.state.settingsUnchanged);
    EXPECT_EQ((Log{"menus on", "blink off", "redraw"}), untilQuestion(t.log));
    EXPECT_NE(before, answeringQuestion(t.engine));
    const std::size_t logged = t.log.size();
    stopTest(t.context);  // not running: nothing
    EXPECT_EQ(logged, t.log.size());
}

TEST(TestRun, AnswersOfAnotherDrillDoNotMoveThePart) {
    TestRun t;
    startTest(t.context);
    t.state.drillType = DrillType::Chords;  // the student switched drills
    ASSERT_TRUE(t.ask());
    ASSERT_TRUE(answerChordName(t.context, t.engine.chord.index));
    EXPECT_EQ(TestPart::Melody, t.engine.answers.test.part);
    EXPECT_EQ(3, t.engine.answers.test.level);
    EXPECT_EQ(1, t.today().correct[kSlotChords]);
}

}  // namespace
