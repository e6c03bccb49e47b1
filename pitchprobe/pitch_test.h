// The pitch-discrimination test: the seven-level ladder, the trials and the answers. A trial
// plays one sound twice at two rates a step apart; the listener says whether the second was
// higher. Three right answers in a row move up a level, a wrong one moves down, and the test ends
// at the top, at the bottom, or where the ladder gives up climbing (see answer()).
//
// No window, clock or device here: the dialog carries out what newTrial() and answer() return,
// and randomness comes from the injected source.
#pragma once

#include "common/random_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pitchprobe {

struct LevelInfo {
    std::string_view label;       // beside the cells in the dialog
    std::string_view resultName;  // in the result box
    double step;                  // relative pitch step of a trial at this level
};

inline constexpr int kLevelCount = 7;
inline constexpr std::array<LevelInfo, kLevelCount> kLevels = {{
    {"Excellent", "EXCELLENT", 0.012},
    {"Very Good", "VERY GOOD", 0.016},
    {"Good", "GOOD", 0.02},
    {"Average", "AVERAGE", 0.03},
    {"Not Too Bad", "NOT TOO BAD", 0.06},
    {"Not Too Good", "NOT TOO GOOD", 0.12},
    {"Quite Bad", "QUITE BAD", 0.2},
}};
inline constexpr int kStartLevel = 3;
inline constexpr int kNoHighlight = 100;
inline constexpr int kCellCount = 21;

// The answer buttons: down = the second sound was lower, up = higher.
enum class Direction : int { Lower = 1, Higher = 2 };

enum class Mark : std::uint8_t { Empty, True, False };

struct Trial {
    // Before any test the pair is the sound as recorded, twice ("Repeat" then plays it at rate 1).
    double rate1 = 1.0;
    double rate2 = 1.0;
    Direction secondHigher = Direction::Higher;
};

struct AnswerOutcome {
    bool ignored = true;  // no test was running
    int markedCell = -1;  // the cell that now shows "true" or "false"
    bool right = false;
    bool nextTrial = false;         // play a new trial after the pause
    std::optional<int> finalLevel;  // the test ended at this level: show the result
};

class PitchTest {
public:
    // A new trial; the first of a test clears the cells and starts at "Average".
    const Trial& newTrial(common::RandomSource& random);
    AnswerOutcome answer(Direction direction);

    bool idle() const { return idle_; }
    int level() const { return level_; }
    int highlighted() const { return highlight_; }
    int streak() const { return streak_; }
    int cell() const { return cell_; }
    Mark mark(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    const Trial& trial() const { return trial_; }
    int previousPick() const { return prevPick_; }

private:
    AnswerOutcome end(AnswerOutcome outcome, int level);
    void moveTo(int level);

    bool idle_ = true;
    int level_ = kStartLevel;
    int highlight_ = kNoHighlight;
    int streak_ = 0;
    int cell_ = 9;
    int prevPick_ = 0;
    Trial trial_;
    std::array<Mark, kCellCount> cells_{};
};

// The text of the "Pitchprobe Result" box for a final level.
std::string resultText(int level);

// The pick 1..50 that sets a trial's first rate, moved away from the previous pick so that two
// trials in a row never start at nearly the same pitch.
int spreadPick(int pick, int previous);

}  // namespace pitchprobe
