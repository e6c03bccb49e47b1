/*
 * Formats the score figures and computes where the score panel's parts go; the layout hangs on the
 * panel rectangle and the left edge e, so it follows the client area.
 */
#include "trainer/display/score_panel.h"

namespace trainer::display {

const char* scoreRowLabel(int row) {
    static constexpr const char* kLabels[kScoreRows] = {"Melody", "Rhythm", "M. Intervals", "H. Intervals", "Chords"};
    return row >= 0 && row < kScoreRows ? kLabels[row] : "";
}

std::string scorePercentText(std::uint16_t correct, std::uint16_t wrong) {
    // This also keeps 0 out of 0 from dividing by zero. Other results round down: 2 right and 1
    // wrong give 66%.
    if (correct == 0) return "0%";
    const std::uint32_t total = std::uint32_t{correct} + wrong;
    return std::to_string(std::uint32_t{correct} * 100u / total) + "%";
}

int overallRating(const std::array<std::uint16_t, kScoreRows>& levels) {
    int sum = 0;
    // A level outside the table counts as 3.
    for (const auto level : levels) sum += level < kLevelCount ? level : 3;
    // A sum of 13 gives (26 + 5) / 10 = 3, and 12 gives 29 / 10 = 2.
    return (2 * sum + kScoreRows) / (2 * kScoreRows);  // sum / 5, 0.5 rounding up
}

ScorePanelLayout scorePanelLayout(const Rect& client) {
    ScorePanelLayout l{};
    l.panel = client.inset(50, 70);
    // 80 is half the width of the 160-pixel button, which is thereby centred.
    l.e = client.centreX() - 80;
    l.continueButton = {l.e, l.panel.bottom - 40, l.e + 160, l.panel.bottom - 10};
    l.continueText = {l.e + 80, l.panel.bottom - 20};
    l.separatorY = l.panel.top + 40;
    l.lastTestHeading = {l.e, l.panel.top + 70};
    l.todayHeading = {l.e + 150, l.panel.top + 70};
    l.overallRating = {l.e, l.panel.top + 90};
    l.correctHead = {l.e + 140, l.panel.top + 115};
    l.wrongHead = {l.e + 210, l.panel.top + 115};
    l.answerLine = {l.e + 80, l.panel.top + 25};
    return l;
}

}  // namespace trainer::display
