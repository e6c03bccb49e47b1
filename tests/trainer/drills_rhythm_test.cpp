// The rhythm generator: from unit mask to step string and release codes, the quarter-rest rule,
// the beginner pattern, custom patterns, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/trainer/drills_fakes.h"
#include "trainer/drills/rhythm.h"

using namespace trainer;
using namespace trainer::drills;
using drills_test::RecordingTimers;
using drills_test::ScriptedRandom;

namespace {

// Checks the rhythm generator and the two calls that hand its result to the beat clock. The table
// test feeds scripted draws to buildRhythm, so the units, steps and onsets can be predicted
// exactly; later tests cover refusals, stored and edited patterns, and the beginner split over
// many seeds. RhythmMemory carries the previous split between questions, so it has to outlive a
// series of them. loadPattern fills the block first, then startPattern arms the timer.
struct StepCase {
    const char* what;
    int level;
    std::uint32_t mask;
    int beats;
    // Used up in order: in the level 0 rows the first draw picks the unit and the next two place
    // the 'x' of the two onsets. Left empty where no draw can change the result.
    std::vector<std::uint32_t> draws;
    std::vector<int> units;
    std::string steps;  // the played part
    // Ticks counted from the first note, not from the start of the string: in the row with a
    // leading quarter rest the 'l' stands at tick 12, yet the onset is 0.
    std::vector<int> onsets;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class RhythmSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RhythmSteps, MaskGivesUnitsStepsAndReleaseCodes) {
    const StepCase& c = GetParam();
    ScriptedRandom random(c.draws);
    RhythmMemory memory;
    RhythmRequest r;
    r.level = c.level;
    r.unitMask = c.mask;
    r.beats = c.beats;
    RhythmPattern p = buildRhythm(r, random, memory);
    ASSERT_EQ(p.problem, RhythmProblem::None);
    EXPECT_EQ(p.units, c.units);
    EXPECT_EQ(p.length, c.beats * 12);
    EXPECT_EQ(p.steps.substr(0, static_cast<std::size_t>(p.length)), c.steps);
    // The string has a fixed 84 characters, seven beats of 12, and whatever follows the played
    // part must be 'o'.
    EXPECT_EQ(p.steps.size(), 84u);
    EXPECT_EQ(p.steps.find_first_not_of('o', static_cast<std::size_t>(p.length)), std::string::npos);
    EXPECT_EQ(p.onsets, c.onsets);
}

// The set bits of the mask form the list that a draw indexes. Mask 0x101 gives {0, 8}: draws 1, 1
// pick 8 twice, and the second becomes 0. Mask 0x300 gives {8, 9}: draws 0, 0 pick 8 twice, but 8
// has nothing before it and 9 is used.
INSTANTIATE_TEST_SUITE_P(
    Table, RhythmSteps,
    ::testing::Values(StepCase{"quarters", 3, 0x1, 2, {}, {0, 0}, "lopooooooooolopoooooooop", {0, 12}},
                      StepCase{"sixteenths", 1, 0x4, 1, {}, {2}, "loploploplop", {0, 3, 6, 9}},
                      // Level 0: an 'x' two ticks after (draw 0) or one tick before the next onset (draw 1).
                      StepCase{"level 0 two after", 0, 0x2, 1, {0, 0, 0}, {1}, "loxoooloxoox", {0, 6}},
                      StepCase{"level 0 before next", 0, 0x2, 1, {0, 1, 1}, {1}, "looooxloooox", {0, 6}},
                      // A quarter rest right after a quarter rest becomes the unit before it in the list.
                      StepCase{"rest after rest", 3, 0x101, 2, {1, 1}, {8, 0}, "oooooooooooolopoooooooop", {0}},
                      StepCase{"rest first in list", 3, 0x300, 2, {0, 0}, {8, 9}, "oooooooooooooooooolopoop", {0}},
                      // Mask bits past the 22 units are ignored.
                      StepCase{"bits past the units", 2, 0xFFC00001u, 1, {5}, {0}, "lopoooooooop", {0}}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return "case" + std::to_string(param.index); });

TEST(RhythmGenerator, NothingToPlayIsRefused) {
    ScriptedRandom random;
    RhythmMemory memory;
    RhythmRequest r;
    r.unitMask = 0;
    EXPECT_EQ(buildRhythm(r, random, memory).problem, RhythmProblem::NoUnits);
    r.unitMask = 0xFFC00000u;  // only bits past the table
    EXPECT_EQ(buildRhythm(r, random, memory).problem, RhythmProblem::NoUnits);
    r.unitMask = 1u << 8;  // only the quarter rest
    EXPECT_EQ(buildRhythm(r, random, memory).problem, RhythmProblem::Silent);
}

TEST(RhythmGenerator, CustomPatternsOfNoUnitOrTooManyAreNotOffered) {
    // Asked at level 3, none qualifies: no units, eight units where the string has room for 84 /
    // 12 = 7, a unit 30 past the last index 21, and a record of level 4.
    std::vector<PatternRecord> library = {{3, {}, "empty"},
                                          {3, {0, 0, 0, 0, 0, 0, 0, 0}, "eight"},
                                          {3, {1, 2, 30}, "bad unit"},
                                          {4, {2, 2}, "other level"}};
    ScriptedRandom random;
    RhythmMemory memory;
    RhythmRequest r;
    r.level = 3;
    r.unitMask = 1;
    r.library = &library;
    r.source = RhythmSource::CustomRandom;
    EXPECT_EQ(buildRhythm(r, random, memory).problem, RhythmProblem::NoCustomPattern);
    r.level = 4;
    r.source = RhythmSource::CustomSelected;
    RhythmPattern p = buildRhythm(r, random, memory);
    ASSERT_EQ(p.problem, RhythmProblem::None);
    EXPECT_EQ(p.units, (std::vector<int>{2, 2}));
    EXPECT_EQ(p.length, 24);  // the record's unit count is the number of beats
}

TEST(RhythmGenerator, EditorUnitsReplaceTheSources) {
    const std::vector<int> edited = {16, 8, 0};
    ScriptedRandom random;
    RhythmMemory memory;
    RhythmRequest r;
    r.unitMask = 0;  // no unit needed for the editor's own pattern
    r.editorUnits = &edited;
    RhythmPattern p = buildRhythm(r, random, memory);
    ASSERT_EQ(p.problem, RhythmProblem::None);
    EXPECT_EQ(p.units, edited);
}

// The beginner pattern: quarters up to the split, rests after it, and never the previous split
// when there is another.
TEST(BeginnerRhythm, NeverRepeatsTheSplitPoint) {
    for (int beats = 2; beats <= 6; ++beats) {
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            common::SeededRandom random(seed);
            // Declared outside the question loop: a new memory for each question would forget the
            // split and let it repeat.
            RhythmMemory memory;
            int previous = -1;
            for (int q = 0; q < 20; ++q) {
                RhythmRequest r;
                r.level = 6;
                r.unitMask = 0x101;
                r.beats = beats;
                RhythmPattern p = buildRhythm(r, random, memory);
                ASSERT_EQ(p.problem, RhythmProblem::None);
                ASSERT_EQ(static_cast<int>(p.units.size()), beats);
                const int split = static_cast<int>(std::count(p.units.begin(), p.units.end(), 0)) - 1;
                ASSERT_GE(split, 1);
                for (int b = 0; b < beats; ++b) ASSERT_EQ(p.units[static_cast<std::size_t>(b)], b <= split ? 0 : 8);
                // Two beats allow just the split 1, since it is at least 1 and below beats, so
                // there a repeat cannot be avoided.
                if (beats > 2) {
                    ASSERT_NE(split, previous) << "beats " << beats << " seed " << seed;
                }
                previous = split;
            }
        }
    }
}

TEST(BeginnerRhythm, TheOldCollisionAfterMovingZeroToOneIsGone) {
    // Previous split 1 and a draw of 0 once gave 1 again.
    RhythmMemory memory;
    memory.previousSplit = 1;
    for (std::uint32_t draw = 0; draw < 10; ++draw) {
        ScriptedRandom random({draw});
        // Each draw starts from a fresh copy, so a split stored by the call cannot replace the
        // previous split 1 for the next draw.
        RhythmMemory m = memory;
        EXPECT_NE(beginnerSplit(4, random, m), 1);
    }
}

TEST(RhythmClock, LoadAndStartArmAPeriodicTimerFromTheStart) {
    beatclock::BeatBlock block{};
    // A timer and a step left from an earlier pattern: startPattern must kill timer 3 as it arms
    // its own, and return to step 0.
    block.timerId.store(3);
    block.step.store(9);
    RhythmPattern p;
    p.steps = std::string("lopoooooooop") + std::string(72, 'o');
    p.length = 12;
    std::uint16_t notes[2] = {50, 52};
    loadPattern(block, p, {153, 38, 2, 0x1234, notes, 90});
    EXPECT_EQ(beatclock::loadSteps(block, 12), "lopoooooooop");
    EXPECT_EQ(block.patternVelocity.load(), 90);
    EXPECT_EQ(block.patternLength.load(), 12);
    EXPECT_EQ(block.notifyWindow.load(), 0x1234u);
    EXPECT_EQ(block.eventNotes.load(), notes);
    RecordingTimers timers;
    ASSERT_TRUE(startPattern(block, timers, 100));
    EXPECT_EQ(timers.killed, std::vector<std::uint32_t>{3});
    ASSERT_EQ(timers.started.size(), 1u);
    EXPECT_EQ(timers.started[0].period, 50u);
    EXPECT_EQ(timers.started[0].resolution, 10u);
    EXPECT_EQ(block.mode.load(), beatclock::kModePlayPattern);
    EXPECT_EQ(block.step.load(), 0);
    EXPECT_EQ(block.timerId.load(), 7);
}

}  // namespace
