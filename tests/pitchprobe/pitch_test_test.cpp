// The ladder (three right to go up, one wrong to go down, the ends), the trial picks over a
// scripted random source, and the result texts.
#include "pitchprobe/pitch_test.h"

#include <gtest/gtest.h>

#include <deque>

using pitchprobe::Direction;
using pitchprobe::PitchTest;

namespace {

// Hands out the scripted numbers in turn, then zeros.
class ScriptedRandom final : public common::RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> values = {}) : values_(std::move(values)) {}
    std::uint32_t below(std::uint32_t n) override {
        if (values_.empty()) return 0;
        const std::uint32_t v = values_.front();
        values_.pop_front();
        EXPECT_LT(v, n) << "scripted value out of range";
        return v % n;
    }

private:
    std::deque<std::uint32_t> values_;
};

// Plays a script of answers, 'R' right and 'W' wrong, each after a new trial as the dialog would;
// returns the final level (or -1 when the test did not end) and the level before each answer.
struct LadderRun {
    int finalLevel = -1;
    std::string levels;  // the level at each answer, as digits
};

LadderRun play(PitchTest& test, std::string_view script) {
    ScriptedRandom random;
    LadderRun run;
    test.newTrial(random);
    for (std::size_t i = 0; i < script.size(); ++i) {
        run.levels += static_cast<char>('0' + test.level());
        const Direction right = test.trial().secondHigher;
        const Direction wrong = right == Direction::Higher ? Direction::Lower : Direction::Higher;
        const auto outcome = test.answer(script[i] == 'R' ? right : wrong);
        EXPECT_FALSE(outcome.ignored);
        if (outcome.finalLevel) {
            EXPECT_EQ(i + 1, script.size()) << "the test ended early in " << script;
            run.finalLevel = *outcome.finalLevel;
            return run;
        }
        EXPECT_TRUE(outcome.nextTrial);
        test.newTrial(random);
    }
    return run;
}

TEST(PitchLadder, MovesAndEndsAsTheAnswersGo) {
    struct Case {
        const char* script;
        int finalLevel;
        const char* levels;
    };
    const Case cases[] = {
        {"RRR", -1, "333"},                   // Average to Good
        {"RRRRRRRRR", -1, "333222111"},       // nine right reach Excellent
        {"RRRRRRRRRRRR", 0, "333222111000"},  // three more: congratulations
        {"W", -1, "3"},                       // to Not Too Bad
        {"WRRR", 4, "3444"},                  // ends there
        {"WWRRR", 5, "34555"},                // Not Too Good ends where it is
        {"WWWRRR", 5, "345666"},              // Quite Bad climbs to Not Too Good and ends
        {"WWWW", 6, "3456"},                  // a wrong answer at Quite Bad ends there
        {"RRRRRRRRRW", 1, "3332221110"},      // wrong at Excellent ends at Very Good
        {"RRRW", 3, "3332"},                  // wrong at Good ends at Average
        {"RRW", -1, "333"},                   // a streak broken at Average moves down...
        {"RRWRRR", 4, "333444"},              // ...and starts again from nothing
    };
    for (const auto& c : cases) {
        PitchTest test;
        const LadderRun run = play(test, c.script);
        EXPECT_EQ(run.levels, c.levels) << c.script;
        EXPECT_EQ(run.finalLevel, c.finalLevel) << c.script;
        if (c.finalLevel >= 0) {
            EXPECT_TRUE(test.idle()) << c.script;
            EXPECT_EQ(test.highlighted(), pitchprobe::kNoHighlight) << c.script;
        }
    }
}

TEST(PitchLadder, FillsTheCellsOfEachLevelAndKeepsThemAfterTheEnd) {
    PitchTest test;
    play(test, "RRW");  // cells 9, 10 true, 11 false, then Not Too Bad from cell 12
    EXPECT_EQ(test.mark(9), pitchprobe::Mark::True);
    EXPECT_EQ(test.mark(10), pitchprobe::Mark::True);
    EXPECT_EQ(test.mark(11), pitchprobe::Mark::False);
    EXPECT_EQ(test.cell(), 12);
    EXPECT_EQ(test.highlighted(), 4);

    PitchTest ended;
    play(ended, "WWWW");
    EXPECT_EQ(ended.mark(9), pitchprobe::Mark::False);
    EXPECT_EQ(ended.mark(18), pitchprobe::Mark::False);
    // The next test starts afresh.
    ScriptedRandom random;
    ended.newTrial(random);
    for (int cell = 0; cell < pitchprobe::kCellCount; ++cell)
        EXPECT_EQ(ended.mark(cell), pitchprobe::Mark::Empty) << cell;
    EXPECT_EQ(ended.level(), 3);
    EXPECT_EQ(ended.cell(), 9);
}

TEST(PitchLadder, AnswersOutsideATestAreIgnoredAndRepeatPlaysTheSoundAsRecorded) {
    PitchTest test;
    EXPECT_EQ(test.trial().rate1, 1.0);
    EXPECT_EQ(test.trial().rate2, 1.0);
    const auto outcome = test.answer(Direction::Higher);
    EXPECT_TRUE(outcome.ignored);
    EXPECT_FALSE(outcome.nextTrial);
    EXPECT_EQ(test.mark(9), pitchprobe::Mark::Empty);

    play(test, "WWWW");
    EXPECT_TRUE(test.answer(Direction::Lower).ignored);
}

TEST(PitchTrials, RatesFollowThePickTheDirectionAndTheLevelStep) {
    struct Case {
        std::uint32_t pick;       // random.below(50)
        std::uint32_t direction;  // random.below(2): 0 lower, 1 higher
        int previous;
        double rate1, rate2;
    };
    // Pick a = value + 1, spread from the previous pick; rate1 = 1 + (a - 15) / 100; at Average
    // (0.03) the step grows by |x|/100 above rate 1 and shrinks by it below.
    const Case cases[] = {
        {24, 1, 0, 1.10, 1.10 + 0.03 + 0.001},  // a = 25
        {24, 0, 0, 1.10, 1.10 - 0.031},
        {4, 1, 0, 0.90, 0.90 + 0.03 - 0.001},   // a = 5, far enough from the start's 0
        {9, 0, 0, 0.95, 0.95 - 0.0295},         // a = 10
        {1, 1, 0, 0.92, 0.92 + 0.03 - 0.0008},  // a = 2, too close to 0: moved up by 5
    };
    for (const auto& c : cases) {
        PitchTest test;
        ScriptedRandom random({c.pick, c.direction});
        const auto& trial = test.newTrial(random);
        EXPECT_NEAR(trial.rate1, c.rate1, 1e-9) << c.pick;
        EXPECT_NEAR(trial.rate2, c.rate2, 1e-9) << c.pick;
        EXPECT_EQ(trial.secondHigher, c.direction ? Direction::Higher : Direction::Lower);
        EXPECT_EQ(trial.rate2 > trial.rate1, trial.secondHigher == Direction::Higher);
    }
}

TEST(PitchTrials, ThePickMovesAwayFromThePreviousOne) {
    struct Case {
        int pick, previous, expected;
    };
    const Case cases[] = {
        {22, 20, 27}, {47, 44, 37},  // just above: up by 5, or down by 10 near the top
        {18, 20, 28}, {3, 5, -2},    // just below: up by 10, or down by 5 near the bottom
        {30, 20, 30}, {20, 20, 30},  // far enough apart is kept; the same pick moves
        {25, 30, 25}, {5, 0, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pitchprobe::spreadPick(c.pick, c.previous), c.expected) << c.pick << " after " << c.previous;
}

TEST(PitchTrials, EveryLevelsStepIsHeardTheRightWayRound) {
    // At every level and every pick the second sound is higher exactly when the answer is "up".
    for (std::uint32_t pick = 0; pick < 50; ++pick) {
        for (std::uint32_t direction = 0; direction < 2; ++direction) {
            PitchTest test;
            play(test, "WWW");  // Quite Bad, the widest step
            ScriptedRandom random({pick, direction});
            const auto& trial = test.newTrial(random);
            EXPECT_GT(trial.rate1, 0.7);
            EXPECT_LT(trial.rate1, 1.5);
            EXPECT_EQ(trial.rate2 > trial.rate1, trial.secondHigher == Direction::Higher) << pick;
        }
    }
}

TEST(PitchResult, TextsNameTheLevelAndEncourageFromNotTooBadDown) {
    EXPECT_EQ(pitchprobe::resultText(0),
              "          CONGRATULATIONS!\n\nAccording to this test your level is:\n\n                EXCELLENT\n\n");
    EXPECT_EQ(pitchprobe::resultText(3), "According to this test your level is:\n\n                AVERAGE\n\n");
    EXPECT_EQ(pitchprobe::resultText(4), "According to this test your level is:\n\n                NOT TOO BAD\n\n"
                                         "This result shouldn't be interpreted as lack of talent.\n"
                                         "You need to improve your ability to notice\n"
                                         "fine differences of sounds' pitch.\n"
                                         "Keep practicing.\n");
    EXPECT_NE(pitchprobe::resultText(6).find("QUITE BAD\n\nThis result"), std::string::npos);
}

}  // namespace
