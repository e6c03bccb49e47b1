/*
 * Runs the pitch test as a small state machine. newTrial() starts a test if none is running and
 * draws two playing rates; answer() marks a cell and then stays on the level, moves or ends the
 * test. Each level owns three cells starting at 3 * level, so level_, cell_ and streak_ must
 * change together. Callers alternate the two calls for as long as nextTrial is true.
 */
#include "pitchprobe/pitch_test.h"

#include <cmath>

namespace pitchprobe {

// Shifts a pick that lies less than 5 from the previous one. After 18, a pick of 20 becomes 25;
// after 22, it becomes 30.
int spreadPick(int a, int previous) {
    if (a > previous && a - previous < 5) return a >= 45 ? a - 10 : a + 5;
    if (a <= previous && previous - a < 5) return a > 5 ? a + 10 : a - 5;
    return a;
}

const Trial& PitchTest::newTrial(common::RandomSource& random) {
    if (idle_) {
        idle_ = false;
        cells_.fill(Mark::Empty);
        // The first cell of the start level: 3 * 3.
        cell_ = 9;
        streak_ = 0;
        prevPick_ = 0;
        level_ = kStartLevel;
        highlight_ = kStartLevel;
    }
    const int a = spreadPick(static_cast<int>(random.below(50)) + 1, prevPick_);
    prevPick_ = a;
    const double x = (a - 15) * 0.01;
    trial_.rate1 = 1.0 + x;
    trial_.secondHigher = random.below(2) == 0 ? Direction::Lower : Direction::Higher;
    const double base = kLevels[static_cast<std::size_t>(level_)].step;
    // The step grows slightly with the first rate. A pick of 25 gives x = 0.10 and rate1 = 1.10;
    // at level 3 the step is 0.03 + 0.001 = 0.031, so a lower second sound plays at 1.069.
    const double step = trial_.rate1 > 1.0 ? base + std::abs(x) * 0.01 : base - std::abs(x) * 0.01;
    trial_.rate2 = trial_.secondHigher == Direction::Lower ? trial_.rate1 - step : trial_.rate1 + step;
    return trial_;
}

void PitchTest::moveTo(int level) {
    level_ = level;
    highlight_ = level;
    streak_ = 0;
    cell_ = 3 * level;
}

AnswerOutcome PitchTest::end(AnswerOutcome outcome, int level) {
    idle_ = true;
    highlight_ = kNoHighlight;
    level_ = level;
    outcome.finalLevel = level;
    outcome.nextTrial = false;
    return outcome;
}

AnswerOutcome PitchTest::answer(Direction direction) {
    AnswerOutcome outcome;
    if (idle_) return outcome;
    outcome.ignored = false;
    outcome.markedCell = cell_;
    outcome.right = direction == trial_.secondHigher;
    cells_[static_cast<std::size_t>(cell_)] = outcome.right ? Mark::True : Mark::False;
    if (outcome.right) {
        ++streak_;
        if (streak_ < 3) {
            ++cell_;
            outcome.nextTrial = true;
            return outcome;
        }
        streak_ = 0;
        if (level_ == 0) return end(outcome, 0);
        // The test starts at level 3, so levels 4 and 5 are reached only after a wrong answer
        // higher up. Passing one settles the result instead of climbing again.
        if (level_ == 4 || level_ == 5) return end(outcome, level_);
        if (level_ == 6) return end(outcome, 5);
        moveTo(level_ - 1);
        outcome.nextTrial = true;
        return outcome;
    }
    // Level 2 or better is reached only by passing the level below it, so a miss here ends the
    // test at that passed level.
    if (level_ <= 2) return end(outcome, level_ + 1);
    if (level_ == 6) return end(outcome, 6);
    moveTo(level_ + 1);
    outcome.nextTrial = true;
    return outcome;
}

std::string resultText(int level) {
    std::string text;
    if (level == 0) text += "          CONGRATULATIONS!\n\n";
    text += "According to this test your level is:\n\n";
    text += std::string(16, ' ');
    if (level >= 0 && level < kLevelCount) text += kLevels[static_cast<std::size_t>(level)].resultName;
    text += "\n\n";
    if (level >= 4) {
        text += "This result shouldn't be interpreted as lack of talent.\n";
        text += "You need to improve your ability to notice\n";
        text += "fine differences of sounds' pitch.\n";
        text += "Keep practicing.\n";
    }
    return text;
}

}  // namespace pitchprobe
