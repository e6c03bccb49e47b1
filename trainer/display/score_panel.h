// The score panel ("SHOW"): its rectangle, its "Continue" button, where each text goes and the
// percentage it prints.
#pragma once

#include "trainer/display/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trainer::display {

inline constexpr int kScoreRows = 5;  // Melody, Rhythm, M. Intervals, H. Intervals, Chords
const char* scoreRowLabel(int row);

// Percentage of correct answers, truncated, followed by "%"; "0%" when nothing is correct.
// Computed in 32 bits so that 16-bit counters cannot overflow it.
std::string scorePercentText(std::uint16_t correct, std::uint16_t wrong);

// The overall rating: the last-test levels' average (sum / 5) with 0.5 rounding up; a level out
// of range counts as the default, 3.
int overallRating(const std::array<std::uint16_t, kScoreRows>& lastTestLevels);

struct ScorePanelLayout {
    Rect panel;  // client inset 50 left and right, 70 top and bottom
    Rect continueButton;
    int e;               // client centre - 80: the x most texts hang from
    Point continueText;  // centre of "Continue"
    int separatorY;      // black at this y, white one below
    Point lastTestHeading, todayHeading, overallRating;
    Point correctHead, wrongHead;
    Point answerLine;  // centre of the top line's answer text
    Point rowLabel(int row) const { return {e - 100, panel.top + 140 + 20 * row}; }
    Point rowCorrect(int row) const { return {e + 150, panel.top + 140 + 20 * row}; }
    Point rowWrong(int row) const { return {e + 220, panel.top + 140 + 20 * row}; }
    Point rowPercent(int row) const { return {e + 270, panel.top + 140 + 20 * row}; }
    Point rowLevel(int row) const { return {e, panel.top + 140 + 20 * row}; }
    Point melodyName(int k) const { return {panel.left + 20 + 30 * k, panel.top + 25}; }
    Rect rhythmUnit(int k) const { return Rect::xywh(panel.left + 70 + 48 * k, panel.top + 7, 33, 30); }
};
ScorePanelLayout scorePanelLayout(const Rect& client = kClientRect);

// What the panel shows.
struct ScorePanelView {
    std::array<std::uint16_t, kScoreRows> correct{};
    std::array<std::uint16_t, kScoreRows> wrong{};
    std::array<std::uint16_t, kScoreRows> lastTestLevels{3, 3, 3, 3, 3};
    // The current question's answer on the top line: melody note names, rhythm units, or a text.
    std::vector<std::string> melodyNames;
    std::vector<int> rhythmUnits;
    std::string answerText;
};

}  // namespace trainer::display
